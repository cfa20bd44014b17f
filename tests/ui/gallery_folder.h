#pragma once

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace rolvane::testing {

// Where the gallery tests write their pictures: $ROLVANE_GALLERY_DIR (set by CTest), else
// ./gallery. The folder is made when missing.
inline QString galleryFile(const QString& name) {
    const QString folder = qEnvironmentVariable("ROLVANE_GALLERY_DIR", QStringLiteral("gallery"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

// Shows the widget, lets it lay itself out and paint, and saves its picture as <name>.png there.
inline void saveGalleryPicture(QWidget& widget, const QString& name) {
    widget.show();
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
    const QImage picture = widget.grab().toImage();
    const QString file = galleryFile(name);
    ASSERT_FALSE(picture.isNull());
    ASSERT_TRUE(picture.save(file)) << file.toStdString();
}

} // namespace rolvane::testing
