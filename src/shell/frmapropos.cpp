/*
 * Builds the About dialog: a large bold title, the version text from programVersionLabel(), a
 * read-only bilingual notice and a right-aligned OK button, stacked top to bottom in one column.
 * OK only hides the dialog, as Escape does, so the widget outlives each showing and can be shown
 * again as the same window.
 */
#include "shell/frmapropos.h"

#include "app/programstate.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmApropos::frmApropos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmApropos"));
    setWindowTitle(QStringLiteral("À propos de Torva-Taxes"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("TORVA-TAXES"), this);
    title->setObjectName(QStringLiteral("Label1"));
    // The label's own font is copied and enlarged, so the title keeps the family and style of the
    // rest of the dialog and changes only size and weight.
    QFont big = title->font();
    big.setPointSize(22);
    big.setBold(true);
    title->setFont(big);
    auto* version = new QLabel(programVersionLabel(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    // A read-only plain-text box rather than a label, so the long notice can scroll and be
    // selected and copied but not edited.
    auto* notice = new QPlainTextEdit(this);
    notice->setObjectName(QStringLiteral("Text1"));
    notice->setReadOnly(true);
    notice->setPlainText(
        QStringLiteral("TORVA-TAXES tient les enveloppes de voyage d'une flotte de camions et prépare la déclaration "
                       "de taxe sur les carburants de l'IFTA (International Fuel Tax Agreement).\n\n"
                       "Ce programme est fourni tel quel, sans garantie. Vérifiez toujours vos déclarations avant de "
                       "les produire auprès de l'administration fiscale de votre juridiction de base.\n\n"
                       "Soutien : support@torva-taxes.example\n\n"
                       "TORVA-TAXES keeps a truck fleet's trip sheets and prepares the IFTA fuel tax return. "
                       "Provided as is, without warranty; always check a return before filing it.\n\n"
                       "Support: support@torva-taxes.example"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK also answers Enter from anywhere in the dialog.
    ok->setDefault(true);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addWidget(notice);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // Only the starting size; the layout still lets the user resize the dialog.
    resize(420, 300);
    // QDialog already hides on Escape; OK and Enter hide it the same way.
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
}
