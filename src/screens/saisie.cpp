#include "screens/saisie.h"

#include <QLineEdit>

void MajusculesEnSaisie(QLineEdit* field, bool curseurFin)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field, curseurFin](const QString& text) {
        const QString upper = text.toUpper();
        const int caret = field->cursorPosition();
        if (upper != text)
            field->setText(upper); // comes back here once, with nothing left to change
        field->setCursorPosition(curseurFin ? int(upper.size()) : caret);
    });
}
