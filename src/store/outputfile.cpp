#include "store/outputfile.h"

#include "store/backup.h"
#include "store/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>

namespace store {

namespace {

// A link may point to a file that does not exist yet; follow it by hand,
// since the file it names is the one a write would replace.
QString followLinks(QFileInfo info)
{
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

bool sameFile(const QString& a, const QString& b)
{
    std::error_code error;
    if (std::filesystem::equivalent(std::filesystem::path(a.toStdString()), std::filesystem::path(b.toStdString()),
                                    error))
        return true; // also two hard links of one file
    return resolvedPath(a) == resolvedPath(b);
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

QString resolvedPath(const QString& path)
{
    const QFileInfo info(followLinks(QFileInfo(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))));
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = info.absolutePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return QDir(canonicalFolder.isEmpty() ? folder : canonicalFolder).filePath(info.fileName());
}

std::optional<Bilingual> refusedOutputs(const QStringList& outputs, const DbConfig& database, const QStringList& inputs)
{
    // The copies pruning manages must stay as they were written, and the
    // pruning must never take a file of the user's for one of them.
    const QString backups = database.isPostgres() ? QString() : resolvedPath(backupsFolder(database.path));
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        if (!backups.isEmpty() && QFileInfo(resolvedPath(outputs[i])).absolutePath() == backups)
            return text::outputInBackups(native(outputs[i]), native(backups));
        if (!database.isPostgres())
            for (const char* suffix : {"", "-journal", "-wal", "-shm"})
                if (sameFile(outputs[i], database.path + QLatin1String(suffix)))
                    return text::outputIsDatabase(native(outputs[i]), QLatin1String(suffix));
        for (qsizetype j = 0; j < i; ++j)
            if (sameFile(outputs[i], outputs[j]))
                return text::outputsSameFile(native(outputs[j]), native(outputs[i]));
    }
    for (const QString& output : outputs)
        for (const QString& input : inputs)
            if (sameFile(output, input))
                return text::outputIsInput(native(output));
    return std::nullopt;
}

bool writeOutput(const QString& path, const QByteArray& bytes, Bilingual* error)
{
    const QFileInfo target(followLinks(QFileInfo(path)));
    if (target.exists() && !target.isFile()) {
        *error = text::outputNotRegular(native(path));
        return false;
    }
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        *error = text::outputNotWritten(native(path), file.errorString());
        file.cancelWriting();
    }
    return written;
}

} // namespace store
