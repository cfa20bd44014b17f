#pragma once

#include <QDir>
#include <QString>

namespace rolvane::testing {

// Where the gallery tests write their pictures: $ROLVANE_GALLERY_DIR (set by CTest), else
// ./gallery. The folder is made when missing.
inline QString galleryFile(const QString& name) {
    const QString folder = qEnvironmentVariable("ROLVANE_GALLERY_DIR", QStringLiteral("gallery"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

} // namespace rolvane::testing
