#pragma once

#include "store/bilingual.h"
#include "store/database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Files a command writes for the user (a PDF, a CSV). A file counts as
// written only when every byte reached the disk and it was closed without
// error; until then the file the user sees is the one that was there before.
namespace store {

// The path with ".", ".." and symbolic links resolved, as far as they exist;
// a path to a file not yet made resolves through its folder.
QString resolvedPath(const QString& path);

// Why these outputs may not be written for a command on `database`: one of
// them is the database file or one of its journals, or lies in the folder of
// its backups, or two of them are the same file, or one is among the
// `inputs` the work reads. None when they may. Nothing is written to find out.
std::optional<Bilingual> refusedOutputs(const QStringList& outputs, const DbConfig& database,
                                        const QStringList& inputs = {});

// Writes the bytes to a temporary file beside `path`, checks every write and
// the close, then puts it in place of `path` in one rename. False, with the
// reason in *error, when any of it failed; `path` is then as it was. Only a
// regular file (or none yet) is replaced: a device or a pipe is refused.
bool writeOutput(const QString& path, const QByteArray& bytes, Bilingual* error);

} // namespace store
