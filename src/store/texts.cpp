#include "store/texts.h"

namespace store::text {

// Builds each of the store's messages as a Bilingual pair, a French and an English text with the
// same meaning. Most functions fill placeholders in two literals, either with QString::arg on each
// text or through Bilingual's own arg; the others return fixed texts. onLine, faultAt, fileFaults
// and engineFailure take a Bilingual already built and set its texts inside their own, so a fault
// is named first and wrapped afterwards. The French texts put a space before a colon and the
// English ones put none.
Bilingual onLine(int line, const Bilingual& reasons)
{
    return {QStringLiteral("ligne %1 : %2").arg(line).arg(reasons.french),
            QStringLiteral("line %1: %2").arg(line).arg(reasons.english)};
}

Bilingual quoteNeverClosed(int line)
{
    return Bilingual{QStringLiteral("ligne %1 : guillemet ouvert jamais fermé"),
                     QStringLiteral("line %1: a quote opened and never closed")}
        .arg(line);
}

Bilingual notRegularFile(const QString& path)
{
    return Bilingual{QStringLiteral("%1 n'est pas un fichier ordinaire (un tube, un périphérique ou un dossier) : il "
                                    "n'est pas lu."),
                     QStringLiteral("%1 is not a regular file (a pipe, a device or a folder): it is not read.")}
        .arg(path);
}

Bilingual cannotRead(const QString& path, const QString& reason)
{
    // The reason goes into both languages exactly as given; only the sentence around it is
    // translated.
    return Bilingual{QStringLiteral("le fichier %1 ne peut être lu : %2"), QStringLiteral("%1 cannot be read: %2")}.arg(
        path, reason);
}

Bilingual lineTooLong(const QString& path, qsizetype longest)
{
    return Bilingual{QStringLiteral("le fichier %1 est refusé : plus de %2 caractères sans fin de ligne"),
                     QStringLiteral("%1 is refused: over %2 characters without an end of line")}
        .arg(path)
        .arg(longest);
}

// This and notUtf8 give a fault name alone, with no line, column or path, which is the form
// faultAt takes as its third argument.
Bilingual nulCharacter() { return {QStringLiteral("un caractère NUL"), QStringLiteral("a NUL character")}; }

Bilingual notUtf8()
{
    return {QStringLiteral("des octets qui ne sont pas du texte UTF-8"),
            QStringLiteral("bytes that are not UTF-8 text")};
}

Bilingual faultAt(int line, int column, const Bilingual& fault)
{
    return {QStringLiteral("ligne %1, colonne %2 : %3").arg(line).arg(column).arg(fault.french),
            QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(fault.english)};
}

Bilingual fileFaults(const QString& path, const Bilingual& faults, int untold)
{
    // Path and faults go in through one two-argument arg, which fills both placeholders in a
    // single pass, so a path that holds "%2" is kept as it is.
    Bilingual text{QStringLiteral("Le fichier %1 est refusé; rien n'a été enregistré :\n  %2").arg(path, faults.french),
                   QStringLiteral("%1 is refused; nothing was stored:\n  %2").arg(path, faults.english)};
    // A count of zero or below adds nothing; untold 4 appends an indented line "… and 4 more"
    // under the faults.
    if (untold > 0) {
        text.french += QStringLiteral("\n  … et %1 autre(s)").arg(untold);
        text.english += QStringLiteral("\n  … and %1 more").arg(untold);
    }
    return text;
}

Bilingual outputInBackups(const QString& path, const QString& backups)
{
    return Bilingual{
        QStringLiteral("Le fichier %1 est dans le dossier des copies de sécurité %2 : rien n'a été écrit."),
        QStringLiteral("%1 is in the backups folder %2: nothing was written.")}
        .arg(path, backups);
}

Bilingual outputIsDatabase(const QString& path, const QString& journal)
{
    // An empty journal path picks the wording with no journal in parentheses rather than showing
    // empty parentheses.
    if (journal.isEmpty())
        return Bilingual{QStringLiteral("Le fichier %1 est la base de données : rien n'a été écrit."),
                         QStringLiteral("%1 is the database: nothing was written.")}
            .arg(path);
    return Bilingual{QStringLiteral("Le fichier %1 est la base de données (son journal %2) : rien n'a été écrit."),
                     QStringLiteral("%1 is the database (its journal %2): nothing was written.")}
        .arg(path, journal);
}

Bilingual outputsSameFile(const QString& first, const QString& second)
{
    return Bilingual{QStringLiteral("Les fichiers %1 et %2 sont le même fichier : rien n'a été écrit."),
                     QStringLiteral("%1 and %2 are the same file: nothing was written.")}
        .arg(first, second);
}

Bilingual outputIsInput(const QString& path)
{
    // Unlike the other output texts, this one starts in lower case and ends with no full stop.
    return {QStringLiteral("%1 est un fichier à lire : il ne sera pas écrasé").arg(path),
            QStringLiteral("%1 is a file to read: it will not be overwritten").arg(path)};
}

Bilingual outputNotRegular(const QString& path)
{
    return Bilingual{QStringLiteral("Le fichier %1 n'a pu être écrit : ce n'est pas un fichier ordinaire."),
                     QStringLiteral("%1 could not be written: it is not a regular file.")}
        .arg(path);
}

Bilingual outputNotWritten(const QString& path, const QString& reason)
{
    return Bilingual{QStringLiteral("Le fichier %1 n'a pu être écrit : %2"),
                     QStringLiteral("%1 could not be written: %2")}
        .arg(path, reason);
}

Bilingual documentNotMade(const QString& path)
{
    return Bilingual{QStringLiteral("Le document du fichier %1 n'a pu être produit."),
                     QStringLiteral("The document of %1 could not be made.")}
        .arg(path);
}

Bilingual opening(const QString& path)
{
    return Bilingual{QStringLiteral("Ouverture de %1"), QStringLiteral("Opening %1")}.arg(path);
}

Bilingual databaseMissing(const QString& path)
{
    return Bilingual{QStringLiteral("La base de données %1 n'existe pas."),
                     QStringLiteral("The database %1 does not exist.")}
        .arg(path);
}

Bilingual copyExists(const QString& path)
{
    return Bilingual{QStringLiteral("Le fichier %1 existe déjà; il n'est pas remplacé."),
                     QStringLiteral("%1 already exists; it is not replaced.")}
        .arg(path);
}

Bilingual copyNotNamed(const QString& path)
{
    return Bilingual{QStringLiteral("La copie n'a pu être nommée %1."),
                     QStringLiteral("The copy could not be named %1.")}
        .arg(path);
}

Bilingual folderNotMade(const QString& path)
{
    return Bilingual{QStringLiteral("Le dossier %1 ne peut être créé."),
                     QStringLiteral("The folder %1 cannot be made.")}
        .arg(path);
}

Bilingual engineFailure(const Bilingual& what, const QString& detail)
{
    // The engine's detail is put unchanged into both languages; only the framing text is
    // translated.
    return {QStringLiteral("%1 : %2").arg(what.french, detail), QStringLiteral("%1: %2").arg(what.english, detail)};
}

Bilingual serverBackupNotice()
{
    return {QStringLiteral("La base de données est sur un serveur PostgreSQL : ses copies de sécurité sont celles du "
                           "serveur (pg_dump), voir le README."),
            QStringLiteral("The database is on a PostgreSQL server: its backups are the server's (pg_dump), see the "
                           "README.")};
}

Bilingual addressInvalid(const QString& location)
{
    return Bilingual{QStringLiteral("Adresse de base PostgreSQL invalide : %1"),
                     QStringLiteral("Invalid PostgreSQL database address: %1")}
        .arg(location);
}

Bilingual passwordInAddress()
{
    return {QStringLiteral("Le mot de passe PostgreSQL ne doit pas figurer dans l'adresse; "
                           "utilisez le fichier de mots de passe du serveur (.pgpass)."),
            QStringLiteral("The PostgreSQL password must not be in the address; "
                           "use the server's password file (.pgpass).")};
}

Bilingual parameterUnsupported(const QString& name, const QString& known)
{
    return Bilingual{QStringLiteral("Le paramètre « %1 » de l'adresse PostgreSQL n'est pas pris en charge (%2)."),
                     QStringLiteral("The parameter \"%1\" of the PostgreSQL address is not supported (%2).")}
        .arg(name, known);
}

Bilingual parameterValueInvalid(const QString& name, const QString& value)
{
    // The value fills %1 and the name fills %2, the reverse of the parameters' order, because both
    // sentences give the value first.
    return Bilingual{QStringLiteral("La valeur « %1 » du paramètre %2 de l'adresse PostgreSQL n'est pas valide."),
                     QStringLiteral("The value \"%1\" of the parameter %2 of the PostgreSQL address is not valid.")}
        .arg(value, name);
}

Bilingual noDatabaseGiven()
{
    return {QStringLiteral("Aucune base de données indiquée."), QStringLiteral("No database given.")};
}

} // namespace store::text
