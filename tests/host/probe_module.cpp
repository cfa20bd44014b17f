// A stand-in program module for the host tests. Into the folder named by ROLVANE_PROBE_DIR it writes
// "arguments" (the entry's arguments, byte for byte, each followed by a NUL) and "first_paint" (whether
// the window was already shown when its content first painted). With ROLVANE_PROBE_FAILURE set, its
// entry fails with that text instead.
#include "main/module_entry.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QWidget>

#include <cstring>

namespace {

void writeProbeFile(const QString& name, const QByteArray& content) {
    QFile file(QDir(qEnvironmentVariable("ROLVANE_PROBE_DIR")).filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
    }
}

class ProbeContent : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_painted) {
            m_painted = true;
            writeProbeFile(QStringLiteral("first_paint"),
                           window()->isVisible() ? "window shown" : "window hidden");
        }
        QPainter(this).fillRect(rect(), QColor(0xE0, 0xF2, 0xF1));
    }

private:
    bool m_painted = false;
};

} // namespace

extern "C" __attribute__((visibility("default"))) void* rolvane_main(int argc, const char* const* argv,
                                                                     char* errorText, int errorCapacity) {
    QByteArray arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(argv[i]).append('\0');
    }
    writeProbeFile(QStringLiteral("arguments"), arguments);

    const QByteArray failure = qgetenv("ROLVANE_PROBE_FAILURE");
    if (!failure.isEmpty()) {
        std::strncpy(errorText, failure.constData(), std::size_t(errorCapacity - 1));
        errorText[errorCapacity - 1] = '\0';
        return nullptr;
    }
    return new ProbeContent;
}
