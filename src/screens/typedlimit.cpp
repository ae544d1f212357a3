#include "screens/typedlimit.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

class TypedLimit : public QValidator {
public:
    TypedLimit(int limit, QLineEdit* field) : QValidator(field), m_limit(limit)
    {
        // Runs once a change is kept, so that validate() sees the length before a keystroke.
        connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { m_shown = text.size(); });
    }

    State validate(QString& input, int&) const override
    {
        return input.size() <= std::max(m_limit, m_shown) ? Acceptable : Invalid;
    }

private:
    qsizetype m_limit;
    qsizetype m_shown = 0;
};

} // namespace

void limitTyping(QLineEdit* field, int limit) { field->setValidator(new TypedLimit(limit, field)); }
