#pragma once

#include "store/bilingual.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// How a typed value is read: the same way by every command.
enum class ArgumentKind {
    Text,
    // A company or a unit: trimmed and upper-cased, as the screens keep them.
    Code,
    // YYYYMM. Two periods among a command's positionals are a range, the
    // first not after the last.
    Period,
    // A record's number: a whole number above zero.
    Number,
};

// A value given by its place after the command's option.
struct Positional {
    store::Bilingual name; // as the usage shows it: {"COMPAGNIE", "COMPANY"}
    ArgumentKind kind = ArgumentKind::Text;
    bool optional = false; // may be left out; only the last ones are
    bool repeated = false; // one or more; only the last one is
};

// An option and the values that follow it. How many it takes is the number
// of words of `values` ({"A B", "A B"} takes two; none makes a flag), so the
// usage and the reader never disagree.
struct Option {
    QString name; // "--states"
    store::Bilingual values = {};
    ArgumentKind kind = ArgumentKind::Text;
    bool required = false;
    bool repeated = false;   // may be given again, each value kept in order
    bool mayBeEmpty = false; // an empty value is meant (a title, a parameter)

    int count() const;
};

// Everything a command may be given after its option.
struct CommandArguments {
    std::vector<Positional> positionals = {};
    std::vector<Option> options = {};
    // At least one of these options is given (the outputs of a report).
    QStringList oneOf = {};
    // Said after the usage line: {"(voir docs/gps.md)", "(see docs/gps.md)"}.
    store::Bilingual note = {};
};

// The usual positionals: a company, then a range of periods.
Positional companyArgument(bool optional = false);
std::vector<Positional> companyAndPeriods();

// What a command line gave, read and checked against the declarations.
class ArgumentValues {
public:
    QStringList positionals;

    bool has(const QString& option) const { return m_options.contains(option); }
    // The option's `index`th value; empty when it was not given.
    QString value(const QString& option, int index = 0) const { return m_options.value(option).value(index); }
    // Every value of a repeated option, in the order given.
    QStringList values(const QString& option) const { return m_options.value(option); }
    QString positional(int index) const { return positionals.value(index); }

private:
    friend std::optional<ArgumentValues> readArguments(const CommandArguments&, const QStringList&, bool, QString*);
    QMap<QString, QStringList> m_options;
};

// Reads `arguments` as `declared` says; nothing, with the reason in *error,
// when they do not make a request: an unknown option, a value missing or
// empty, an option given twice, a positional missing or in excess, a code,
// period, range or number that is not one.
std::optional<ArgumentValues> readArguments(const CommandArguments& declared, const QStringList& arguments,
                                            bool english, QString* error);

// `option` and what it takes, as --help shows it.
QString usageLine(const QString& option, const CommandArguments& declared, bool english);

// A command line the command's own checks refuse once it was read (options
// that go only together): told with the usage, as the reader's refusals are.
struct WrongArguments {
    store::Bilingual text;
};
