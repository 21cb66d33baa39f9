// Listing through QDir, copying through the game-folder resolver's atomic write: the destination
// "game data/oobs/NAME" is matched case-insensitively against what exists, so "OBAT012.OBF"
// replaces "obat012.obf", and a name not there yet is created in lower case.
#include "apps/setupdeck/oob_sets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/paths/paths.h"

// Far above the 175,080 bytes of a set file; a larger file is not one.
constexpr qint64 MAX_OOB_SET_FILE_BYTES = 16 * 1024 * 1024;

QStringList ListOobSetFiles(const QString& folder) {
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) return {};
    QStringList names;
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files)) {
        const QString name = entry.fileName();
        if (name.startsWith("obat", Qt::CaseInsensitive) &&
            name.endsWith(".obf", Qt::CaseInsensitive) && name.size() >= 8) {
            names.append(name);
        }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

bool CopyOobSetFile(const QString& sourcePath, const QString& name, QString* why) {
    auto fail = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    if (name.isEmpty() || name.contains('/') || name.contains('\\'))
        return fail("the name is not a file's");
    QFile source(sourcePath);
    if (!QFileInfo(sourcePath).isFile() || source.size() > MAX_OOB_SET_FILE_BYTES ||
        !source.open(QIODevice::ReadOnly)) {
        return fail("the file cannot be read");
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) return fail("the file cannot be read");
    const std::string gamePath = std::string("game data/oobs/") + name.toStdString();
    if (!paths::WriteFileAtomic(gamePath.c_str(), bytes.constData(), (size_t)bytes.size()))
        return fail(QString::fromLocal8Bit(paths::LastWriteFault()));
    return true;
}
