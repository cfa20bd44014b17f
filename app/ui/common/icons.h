#pragma once

// Material Icons glyphs as QIcons, drawn sharp at any size.
//
//   button->setIcon(materialIcon("add", theme::onPrimary));
//   label->setPixmap(materialPixmap("inbox", 64, theme::outline));
//   materialIcon("home", color, IconStyle::outlined)   // an unselected navigation entry
//
// Names are the font's ligature names (https://fonts.google.com/icons). Only the names listed in
// icons.cpp are known; add the codepoint there (from the package's scss/_variables.scss) when you
// need another one. An unknown name is a programming error and asserts.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace rolvane {

enum class IconStyle { filled, outlined };

// Registers the font file shipped with fonts-material-design-icons-iconfont when fontconfig does
// not already offer "Material Icons". applyTheme() calls it.
void loadIconFont();

QIcon materialIcon(const QString& name, const QColor& color, IconStyle style = IconStyle::filled);
QPixmap materialPixmap(const QString& name, int size, const QColor& color,
                       IconStyle style = IconStyle::filled);
// The glyph (`glyphSize`) centred on a soft disc of its own colour, `discSize` across.
QPixmap materialDiscPixmap(const QString& name, int discSize, int glyphSize, const QColor& color);

} // namespace rolvane
