#pragma once

#include <QPixmap>

#include <array>

namespace fh {

// The four tool buttons of the freeform panel.
enum class FreeformTool { Insert = 0, Delete = 1, Split = 2, Description = 3 };
// The pictures of one button, by its state.
enum class ToolPicture { Normal = 0, Hot = 1, Pressed = 2, Disabled = 3 };

inline constexpr int kToolPictureWidth = 110;
inline constexpr int kToolPictureHeight = 50;

// ImageListFreeformIcons: four pictures per tool, 0-3 insert, 4-7 delete,
// 8-11 split, 12-15 description; drawn once.
const std::array<QPixmap, 16> &ImageListFreeformIcons();
const QPixmap &freeformToolPicture(FreeformTool tool, ToolPicture state);

} // namespace fh
