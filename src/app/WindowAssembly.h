#pragma once

namespace fh {

class Host;
class MainWindow;

// Builds the parts of the main window and wires them to each other and to the
// window: the composition root's wiring, apart from the window that shows
// them. The key tables stay with the window (app/MainWindow*Keys.cpp).
class WindowAssembly
{
public:
    static void assemble(MainWindow &w, Host &host);

private:
    static void createTextFieldController(MainWindow &w);
    static void createCategoryColumn(MainWindow &w);
    static void createLayoutControls(MainWindow &w);
    static void createSearch(MainWindow &w);
    static void createMainMenu(MainWindow &w);
    static void createLogoCorner(MainWindow &w);
    static void createFreeform(MainWindow &w);
    static void createTransfer(MainWindow &w);
    static void createElementKeys(MainWindow &w);
};

} // namespace fh
