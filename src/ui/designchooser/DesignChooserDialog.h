#pragma once

#include <QDialog>
#include <QIcon>

class QAbstractButton;
class QPushButton;

namespace fh {

// TGetDesignPageForm: 24 picture buttons, one per fixed design, drawn from
// the layout engine so they always show what the design does.
class DesignChooserDialog : public QDialog
{
    Q_OBJECT

public:
    DesignChooserDialog(int currentDesign, const QString &fontName, QWidget *parent = nullptr);

    // The chosen design: the current one until a button is clicked, and after
    // a cancel.
    int chosenDesign() const { return m_chosen; }
    QAbstractButton *designButton(int design) const;
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // showDesignChooser: modal; the current design when cancelled.
    static int showDesignChooser(int currentDesign, const QString &fontName, bool stayOnTop,
                                 QWidget *mainWindow);
    // The picture of a design, as its button shows it.
    static QIcon designPicture(int design, const QSize &size);

    // The designs of buttons A1 .. D6.
    static const QList<int> &buttonDesigns();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The background drags the dialog like its title bar.
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_current;
    int m_chosen;
    QList<QAbstractButton *> m_buttons;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace fh
