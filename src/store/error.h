#pragma once

#include "store/bilingual.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <stdexcept>

namespace store {

// The numbers the users have always been shown for the program's own
// failures; a failure of the engine keeps the engine's own code.
enum class ErrorNumber {
    None = 0,
    TypeMismatch = 13,
    UpdateWithoutEdit = 3020,
    NoCurrentRecord = 3021,
    UnknownTable = 3078,
    UnknownItem = 3265,
};

// A failure as the user's box shows it: a number, two blanks, a description.
class Error : public std::runtime_error {
public:
    Error(QString number, QString description);
    Error(ErrorNumber number, QString description);
    const QString& number() const { return m_number; }
    const QString& description() const { return m_description; }
    QString text() const;

private:
    QString m_number;
    QString m_description;
};

// A mistake in what was typed or asked for (a text that is not of its column's
// type, a name the program does not know), found before the database is asked.
// It keeps the number the users have always been shown for it.
class InputError : public Error {
public:
    using Error::Error;
};

// A write refused because the row is no longer the one that was read: another
// workstation changed or deleted it meanwhile. Nothing was written.
class ConflictError : public Error {
public:
    enum class Kind { Changed, Gone };
    // `current` is the row as it now stands (empty when gone).
    ConflictError(Kind kind, qlonglong key, QVector<QVariant> current = {});
    Kind kind() const { return m_kind; }
    qlonglong key() const { return m_key; }
    const QVector<QVariant>& current() const { return m_current; }

private:
    Kind m_kind;
    qlonglong m_key;
    QVector<QVariant> m_current;
};

// A refusal of the rules, told to the clerk in the profile's language: both
// texts travel with it, and nothing has been written when it is thrown.
class Refusal : public InputError {
public:
    Refusal(const QString& french, const QString& english)
        : InputError(ErrorNumber::None, french), m_texts{french, english}
    {}
    const QString& french() const { return m_texts.french; }
    const QString& english() const { return m_texts.english; }
    const Bilingual& texts() const { return m_texts; }

private:
    Bilingual m_texts;
};

} // namespace store
