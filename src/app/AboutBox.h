#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace fh {

// TAboutBox: the small modal window with the version and the product page link.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    using Opener = std::function<void(const QString &)>;

    AboutBox(const QString &versionText, const QString &mainFontName, Opener openWebPage,
             QWidget *owner = nullptr);

    // ShowAboutBox: modal; topmost while shown when stay-on-top is on.
    static void showAboutBox(const QString &versionText, bool stayOnTop,
                             const QString &mainFontName, Opener openWebPage, QWidget *owner);

    QLabel *linkLabel() const { return m_link; }
    QPushButton *okButton() const { return m_ok; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLinkHighlighted(bool on);

    Opener m_openWebPage;
    QLabel *m_link = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace fh
