#pragma once

#include <QString>
#include <QValidator>

namespace reference {

// A Canadian postal code is kept as three characters, a dash and three
// characters: H1A2B3 is written H1A-2B3.
//
// The dash goes before the last three characters, and a text that already has
// it there is left as it is, so formatting twice changes nothing. Nothing the
// user typed is dropped: a dash typed elsewhere is moved to its place, and a
// code of four or five characters gets its dash all the same (H1A2B becomes
// H1-A2B), so that the user sees it is short. An empty text stays empty, and
// a text of three characters or fewer is left as typed: a dash before it would
// make no postal code of it.
QString FormaterCodePostal(const QString& text);

// What the postal-code field lets the user type: at most six characters
// besides the dash of a formatted code, so that formatting never makes the
// text longer than the field holds (seven).
class CodePostalValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    static constexpr int kCaracteres = 6;
    static constexpr int kLongueurFormatee = 7;
    State validate(QString& input, int& pos) const override;
};

} // namespace reference
