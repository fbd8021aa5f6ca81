#pragma once

#include <QString>

namespace fh {

// The look of the controls that sit on the window's frame pictures: the page
// tabs and the page buttons. One palette with the frame and the dialogs.
QString windowStyleSheet();

} // namespace fh
