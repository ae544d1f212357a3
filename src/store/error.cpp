/*
 * Builds the program's exceptions: each message is the number, two blanks and the French
 * description, with an English text kept beside it only when a Bilingual is given.
 */
#include "store/error.h"

namespace store {

Error::Error(QString number, QString description)
    : std::runtime_error((number + QStringLiteral("  ") + description).toStdString()), m_number(std::move(number)),
      m_description(std::move(description))
{}

// The enum's value is written as the number, so UnknownTable gives "3078".
Error::Error(ErrorNumber number, QString description)
    : Error(QString::number(int(number)), std::move(description))
{}

ConflictError::ConflictError(Kind kind, qlonglong key, QVector<QVariant> current)
    : Error(ErrorNumber::None, kind == Kind::Changed ? QStringLiteral("Enregistrement modifié par un autre poste.")
                                                       : QStringLiteral("Enregistrement supprimé par un autre poste.")),
      m_kind(kind), m_key(key), m_current(std::move(current))
{}

Error::Error(QString number, const Bilingual& description) : Error(std::move(number), description.french)
{
    m_english = description.english;
}

QString Error::text() const { return QString::fromUtf8(what()); }

QString Error::text(bool english) const
{
    // Falls back to the French message when English is not asked for or none was kept.
    if (!english || m_english.isEmpty())
        return text();
    return m_number + QStringLiteral("  ") + m_english;
}

} // namespace store
