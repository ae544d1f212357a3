/*
 * Reads a command's words against its declarations, and builds the usage line from the same
 * declarations. readArguments sorts the words into options and positionals and converts each value
 * by its ArgumentKind through readValue; readPositionals then matches the positional words by
 * place. Every check throws a store::Refusal, which readArguments catches in one place and turns
 * into the text in *error. usageLine walks the same Positional and Option lists, so --help shows
 * exactly what the reader takes.
 */
#include "shell/commandargs.h"

#include "period/periodinput.h"
#include "shell/batchtexts.h"

// Only the English text is counted: {"A B", "A B"} gives 2, and an empty text gives 0, which makes
// the option a flag.
int Option::count() const { return int(values.english.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()); }

Positional companyArgument(bool optional)
{
    return {{QStringLiteral("COMPAGNIE"), QStringLiteral("COMPANY")}, ArgumentKind::Code, optional};
}

std::vector<Positional> companyAndPeriods()
{
    return {companyArgument(),
            {{QStringLiteral("DEBUT"), QStringLiteral("FROM")}, ArgumentKind::Period},
            {{QStringLiteral("FIN"), QStringLiteral("TO")}, ArgumentKind::Period}};
}

namespace {

const Option* findOption(const CommandArguments& declared, const QString& name)
{
    for (const Option& option : declared.options)
        if (option.name == name)
            return &option;
    return nullptr;
}

bool isOption(const QString& argument) { return argument.startsWith(QLatin1String("--")); }

[[noreturn]] void refuse(const store::Bilingual& text) { throw store::Refusal(text.french, text.english); }

// The value as the command takes it; throws the refusal of one that is not of its kind.
QString readValue(ArgumentKind kind, const QString& value)
{
    switch (kind) {
    case ArgumentKind::Text:
        return value;
    case ArgumentKind::Code:
        return value.trimmed().toUpper();
    case ArgumentKind::Period:
        period::requirePeriod(value, batchtext::kPeriodMissing);
        return value.trimmed();
    // A value that is not a whole number, or is not above zero, is refused: "0", "-3" and "12a"
    // all fail. The value is kept as trimmed text, not converted.
    case ArgumentKind::Number: {
        bool number = false;
        if (value.trimmed().toLongLong(&number) <= 0 || !number)
            refuse(batchtext::notANumber(value));
        return value.trimmed();
    }
    }
    return value;
}

void readPositionals(const CommandArguments& declared, const QStringList& typed, ArgumentValues& values)
{
    const std::vector<Positional>& positionals = declared.positionals;
    // Only the last positional may repeat; when it does, any number of extra words is taken, each
    // read with that last declaration's kind.
    const bool repeated = !positionals.empty() && positionals.back().repeated;
    if (typed.size() > qsizetype(positionals.size()) && !repeated)
        refuse(batchtext::argumentInExcess(typed[qsizetype(positionals.size())]));
    store::Bilingual missing;
    QStringList periods;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // min clamps the index to the last declaration: with three declared and five typed, words
        // 3 and 4 use declaration 2. Typed words with no declarations at all were already refused
        // above.
        const Positional& positional = positionals[size_t(std::min(i, qsizetype(positionals.size()) - 1))];
        values.positionals << readValue(positional.kind, typed[i]);
        if (positional.kind == ArgumentKind::Period)
            periods << typed[i];
    }
    // Every missing declaration that is not optional is gathered into one refusal in both
    // languages. With only COMPANY typed for companyAndPeriods, the English text becomes "FROM TO"
    // once its leading space is trimmed.
    for (size_t i = size_t(typed.size()); i < positionals.size(); ++i)
        if (!positionals[i].optional) {
            missing.french += QLatin1Char(' ') + positionals[i].name.french;
            missing.english += QLatin1Char(' ') + positionals[i].name.english;
        }
    if (!missing.english.isEmpty())
        refuse(batchtext::argumentsMissing(missing.french.trimmed(), missing.english.trimmed()));
    // The range check is made only when exactly two periods were typed, and on the words as typed.
    if (periods.size() == 2)
        period::requirePeriodRange(periods[0], periods[1], batchtext::kPeriodMissing);
}

} // namespace

std::optional<ArgumentValues> readArguments(const CommandArguments& declared, const QStringList& arguments,
                                            bool english, QString* error)
{
    ArgumentValues values;
    QStringList positionals;
    try {
        // An option's values come from the words after it, or from after '='. A following word
        // that starts with -- is not taken as a value; it ends the values early, and that is
        // refused.
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString& argument = arguments[i];
            if (!isOption(argument)) {
                positionals << argument;
                continue;
            }
            // --title=TEXT as well as --title TEXT, for an option of one value.
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? argument : argument.left(equals);
            const Option* option = findOption(declared, name);
            // An undeclared option is refused as unknown, and so is --name=value on an option that
            // takes zero values or more than one.
            if (!option || (equals >= 0 && option->count() != 1))
                refuse(batchtext::unknownArgument(argument));
            // A repeated option appends each group of its values to the same list.
            if (values.m_options.contains(name) && !option->repeated)
                refuse(batchtext::givenTwice(name));
            QStringList& given = values.m_options[name];
            if (equals >= 0) {
                given << argument.mid(equals + 1);
            } else {
                for (int n = 0; n < option->count(); ++n) {
                    if (i + 1 >= arguments.size() || isOption(arguments[i + 1]))
                        refuse(batchtext::valuesNeeded(name, option->count()));
                    given << arguments[++i];
                }
            }
            // Only the values just added are checked and converted: for a two-value repeated
            // option given twice, given holds four values and n runs over 2 and 3.
            for (qsizetype n = given.size() - option->count(); n < given.size(); ++n) {
                if (given[n].trimmed().isEmpty() && !option->mayBeEmpty)
                    refuse(batchtext::valueNeeded(name));
                given[n] = readValue(option->kind, given[n]);
            }
        }
        // Positionals are read only after every option, so options and positional words may be
        // mixed in any order on the line.
        readPositionals(declared, positionals, values);
        for (const Option& option : declared.options)
            if (option.required && !values.has(option.name))
                refuse(batchtext::optionNeeded(option.name, option.values));
        // oneOf asks for at least one of its options, not exactly one.
        if (!declared.oneOf.isEmpty() && std::none_of(declared.oneOf.begin(), declared.oneOf.end(),
                                                      [&values](const QString& option) { return values.has(option); }))
            refuse(batchtext::oneOfNeeded(declared.oneOf));
    } catch (const store::Refusal& refusal) {
        *error = refusal.texts().in(english);
        return std::nullopt;
    }
    return values;
}

// Optional items are shown in brackets, a repeated positional gets "..." after its name and a
// repeated option gets " ..." after its values; the dashboard's declarations give "--dashboard
// COMPANY FROM TO --pdf FILE [--png FILE]".
QString usageLine(const QString& option, const CommandArguments& declared, bool english)
{
    QStringList words{option};
    for (const Positional& positional : declared.positionals) {
        QString word = positional.name.in(english);
        if (positional.repeated)
            word += QStringLiteral("...");
        words << (positional.optional ? QStringLiteral("[%1]").arg(word) : word);
    }
    for (const Option& declaredOption : declared.options) {
        QString word = declaredOption.name;
        if (declaredOption.count() > 0)
            word += QLatin1Char(' ') + declaredOption.values.in(english);
        if (declaredOption.repeated)
            word += QStringLiteral(" ...");
        words << (declaredOption.required ? word : QStringLiteral("[%1]").arg(word));
    }
    if (!declared.note.in(english).isEmpty())
        words << declared.note.in(english);
    return words.join(QLatin1Char(' '));
}
