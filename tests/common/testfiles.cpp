/*
 * Helpers for tests that check the program's output: the folder of the built program, the text of
 * a PDF laid out by the external pdftotext tool, and a search for French left in text meant to be
 * English.
 */
#include "testfiles.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

QString programFolder()
{
    const QString folder = qEnvironmentVariable("TORVA_PROGRAM_FOLDER");
    // Without TORVA_PROGRAM_FOLDER, this is the parent of the test binary's folder.
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..") : folder;
}

QString pdfText(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // The "-" argument sends the text to standard output, and the wait is at most a minute.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString frenchIn(const QString& text)
{
    static const QRegularExpression french(
        QStringLiteral("\\b(le|la|les|des|du|de|et|en|pour|entre|doit|n'est|fichier|ligne|colonne|taux|copie|"
                       "compagnie|enveloppe|inconnue?|refusé|valeur|adresse|rapport|registre|periode|montant|somme|"
                       "carburant|fournisseurs?|facture|achat|parcourue?s?|equip|mill?age|liste|sommaire|etats?|pays|"
                       "chauf+eurs?|nom|poids|vide|actif|domicile|devise|escompte|jours|categorie)\\b|[àâçéèêëîôûù«»]"),
        QRegularExpression::CaseInsensitiveOption);
    // The first whole match, or an empty string when nothing matches.
    return french.match(text).captured();
}
