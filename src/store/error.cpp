#include "store/error.h"

namespace store {

Error::Error(QString number, QString description)
    : std::runtime_error((number + QStringLiteral("  ") + description).toStdString()), m_number(std::move(number)),
      m_description(std::move(description))
{}

QString Error::text() const { return QString::fromUtf8(what()); }

} // namespace store
