/*
 * Shows a company's posting journal in an eleven-column grid, with the kept GPS track records for
 * the same company in a second grid underneath; recharger reads both afresh. The company field
 * starts with the user's company and is upper-cased as it is typed. A reload happens when editing
 * of that field finishes, on Rafraichir, and when the window is shown again. imprimer and annuler
 * both act on the row that choisi returns. Printing runs the posted-lines report for that posting
 * id. Undoing checks first, asks, takes a backup, calls unpostRegister and then always reloads.
 * sizeHint sizes the window to fit the journal's columns.
 */
#include "period/screens/frmjournal.h"

#include "app/appcontext.h"
#include "app/backupbeforechange.h"
#include "app/centrerforme.h"
#include "app/desktop.h"
#include "app/profile.h"
#include "app/programstate.h"
#include "app/reportwindow.h"
#include "app/texts.h"
#include "gps/keptlisting.h"
#include "gps/texts.h"
#include "period/periodinput.h"
#include "period/postingreports.h"
#include "period/screens/texts.h"
#include "period/unposting.h"
#include "screens/clavier.h"
#include "screens/ecranfiche.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Creates a push button owned by parent, with an object name so it can be found by name.
QPushButton* bouton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

frmJournal::frmJournal(AppContext& context) : m_context(context)
{
    // Picks the text of a bilingual pair in the user's language; every label and heading here goes
    // through it.
    const auto texte = [&context](const store::Bilingual& text) { return selonLangue(context.state, text); };
    setObjectName(QStringLiteral("frmJournal"));
    setWindowTitle(texte(periodscreentext::kJournalTitle));

    auto* label = new QLabel(texte(periodscreentext::kCompanyCode), this);
    label->setObjectName(QStringLiteral("Label1"));
    // Starts with the user's company, so the journal read at the end of the constructor is that
    // company's.
    m_compagnie = new QLineEdit(context.state.CompagnieUsager, this);
    m_compagnie->setObjectName(QStringLiteral("textcocomp"));
    m_compagnie->setMaxLength(2);
    // textEdited fires only on the clerk's own typing and not on setText, so upper-casing here
    // does not set off another edit.
    connect(m_compagnie, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_compagnie->setText(text.toUpper()); });
    connect(m_compagnie, &QLineEdit::editingFinished, this, &frmJournal::recharger);

    m_grille = new QTableWidget(this);
    m_grille->setObjectName(QStringLiteral("grdJournal"));
    m_grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grille->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->verticalHeader()->hide();
    // Eleven columns, one for each cell that recharger fills per entry; the Litres and Km headings
    // are the same in both languages.
    m_grille->setColumnCount(11);
    m_grille->setHorizontalHeaderLabels({texte(periodscreentext::kNumber), texte(periodscreentext::kCompanyShort),
                                         texte(periodscreentext::kPeriod), texte(periodscreentext::kUnits),
                                         texte(periodscreentext::kPostedOn), texte(periodscreentext::kProfile),
                                         texte(periodscreentext::kLines), texte(periodscreentext::kPurchases),
                                         QStringLiteral("Litres"), QStringLiteral("Km"), texte(periodscreentext::kUndoneOn)});

    m_titreFichiers = new QLabel(texte(gps::text::kKeptTracks), this);
    m_titreFichiers->setObjectName(QStringLiteral("lblFichiersGps"));
    m_fichiers = new QTableWidget(this);
    m_fichiers->setObjectName(QStringLiteral("grdFichiersGps"));
    m_fichiers->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_fichiers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fichiers->verticalHeader()->hide();
    QStringList entetes;
    // The files grid has as many columns as gps::keptTrackHeadings returns.
    for (const store::Bilingual& entete : gps::keptTrackHeadings())
        entetes << texte(entete);
    m_fichiers->setColumnCount(int(entetes.size()));
    m_fichiers->setHorizontalHeaderLabels(entetes);

    m_imprimer = bouton(this, "cmdImprimer", texte(periodscreentext::kPrintLines));
    m_annuler = bouton(this, "cmdAnnulerRegistre", texte(periodscreentext::kUndoPosting));
    QPushButton* rafraichir = bouton(this, "cmdRafraichir", texte(periodscreentext::kRefresh));
    QPushButton* fermer = bouton(this, "cmdFermer", texte(apptext::fermer));
    connect(m_imprimer, &QPushButton::clicked, this, &frmJournal::imprimer);
    connect(m_annuler, &QPushButton::clicked, this, &frmJournal::annuler);
    connect(rafraichir, &QPushButton::clicked, this, &frmJournal::recharger);
    connect(fermer, &QPushButton::clicked, this, [this] { FermerForme(this); });
    // Escape closes the window just as Fermer does. WidgetWithChildrenShortcut limits it to this
    // widget and its children.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    echap->setContext(Qt::WidgetWithChildrenShortcut);
    connect(echap, &QShortcut::activated, this, [this] { FermerForme(this); });
    // Inside the main window, its buttons' letters come before the menus'.
    TouchesAccesPrioritaires(this);

    auto* haut = new QHBoxLayout;
    haut->addWidget(label);
    haut->addWidget(m_compagnie);
    haut->addStretch();
    auto* bas = new QHBoxLayout;
    bas->addWidget(m_imprimer);
    bas->addWidget(m_annuler);
    bas->addWidget(rafraichir);
    bas->addStretch();
    bas->addWidget(fermer);
    auto* page = new QVBoxLayout(this);
    page->addLayout(haut);
    // Stretch factors 3 and 1 give the journal three quarters of the spare height and the files
    // grid one quarter.
    page->addWidget(m_grille, 3);
    page->addWidget(m_titreFichiers);
    page->addWidget(m_fichiers, 1);
    page->addLayout(bas);
    // Read before resizing, so that sizeHint measures filled columns and knows whether the files
    // grid is hidden.
    recharger();
    resize(sizeHint());
}

QSize frmJournal::sizeHint() const
{
    // Width is the total length of all columns, plus both grid frames, plus the vertical scroll
    // bar, plus the layout margins, and never less than the default hint. Example: columns 900,
    // frame 1, scroll bar 15, margins 9 and 9 give 900 + 2 + 15 + 18 = 935.
    const QMargins marges = layout()->contentsMargins();
    const int grille = m_grille->horizontalHeader()->length() + 2 * m_grille->frameWidth() +
                       m_grille->verticalScrollBar()->sizeHint().width();
    // Room below the journal for a few files, when there are any.
    const int hauteur = m_fichiers->isHidden() ? 420 : 600;
    return {std::max(grille + marges.left() + marges.right(), QWidget::sizeHint().width()), hauteur};
}

void frmJournal::showEvent(QShowEvent* event)
{
    // Not on the first showing: the window has just read the journal.
    if (!event->spontaneous() && m_montre)
        recharger();
    // Set after the check, so the first showing, which follows the constructor's read, does not
    // read again.
    m_montre = true;
    QWidget::showEvent(event);
}

void frmJournal::recharger()
{
    // Stays empty when a read fails, which hides the files grid after an error.
    std::vector<gps::KeptTrack> fichiers;
    try {
        store::Connection connection(m_context.database);
        // Both reads use the trimmed code, so spaces around what was typed do not change the
        // company.
        m_entrees = period::readJournal(connection, m_compagnie->text().trimmed());
        fichiers = gps::keptTracks(connection, m_compagnie->text().trimmed());
    } catch (const store::Error& e) {
        ErreurOperation(m_context, this, prefixe::Requete, e);
        // Cleared whichever read failed, even when the journal itself was read, so the grid shows
        // no rows and choisi finds none.
        m_entrees.clear();
    }
    afficherFichiers(fichiers);
    const QLocale locale = localeSelonLangue(m_context.state);
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
    m_grille->setRowCount(int(m_entrees.size()));
    for (int row = 0; row < int(m_entrees.size()); ++row) {
        const period::JournalEntry& e = m_entrees[size_t(row)];
        // Cells in heading order. Units show as a "first - last" range; the undone-on cell is
        // blank for a posting still standing.
        const QStringList cells = {QString::number(e.id),
                                   e.company,
                                   QString::number(e.period),
                                   e.firstUnit + QStringLiteral(" - ") + e.lastUnit,
                                   e.postedAt.toString(format),
                                   e.postedBy,
                                   locale.toString(e.lines),
                                   locale.toString(e.purchases),
                                   locale.toString(e.litres, 'f', 2),
                                   locale.toString(e.kilometres, 'f', 1),
                                   e.reversedAt ? e.reversedAt->toString(format) : QString()};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Columns 6 to 9 (lines, purchases, litres, kilometres) hold numbers and are
            // right-aligned.
            if (column >= 6 && column <= 9)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grille->setItem(row, column, item);
        }
    }
    m_grille->resizeColumnsToContents();
    // The first row read is selected, so Imprimer and Annuler have a posting without a click.
    if (!m_entrees.empty())
        m_grille->selectRow(0);
}

void frmJournal::afficherFichiers(const std::vector<gps::KeptTrack>& fichiers)
{
    // A carrier without GPS files sees the journal alone.
    m_titreFichiers->setVisible(!fichiers.empty());
    m_fichiers->setVisible(!fichiers.empty());
    m_fichiers->setRowCount(int(fichiers.size()));
    for (int row = 0; row < int(fichiers.size()); ++row) {
        // Cells are built in the user's language.
        const QStringList cells = gps::keptTrackCells(fichiers[size_t(row)], enAnglais(m_context.state));
        for (int column = 0; column < cells.size(); ++column)
            m_fichiers->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_fichiers->resizeColumnsToContents();
}

const period::JournalEntry* frmJournal::choisi()
{
    // currentRow is -1 when no row is current; the bounds check also covers a grid that is out of
    // step with m_entrees.
    const int row = m_grille->currentRow();
    if (row >= 0 && row < int(m_entrees.size()))
        return &m_entrees[size_t(row)];
    m_context.desktop.message(this, selonLangue(m_context.state, periodscreentext::kChoosePosting), QMessageBox::Ok,
                              QMessageBox::Information);
    return nullptr;
}

void frmJournal::imprimer()
{
    const period::JournalEntry* entree = choisi();
    if (!entree)
        return;
    try {
        // Titled with the posting, under the list's own heading.
        store::report::Definition report = period::postedLinesReport();
        // The report definition is copied so that only this run gets the title line.
        report.layout = store::report::withTitleLine(report.layout);
        runReport(m_context, report, {entree->id}, selonLangue(m_context.state, period::postedLinesTitle(*entree)),
                  this);
    } catch (const store::Error& e) {
        ErreurOperation(m_context, this, prefixe::Lancer, e);
    }
}

void frmJournal::annuler()
{
    const period::JournalEntry* entree = choisi();
    if (!entree)
        return;
    // Copied by value, because recharger at the end replaces m_entrees and would leave the pointer
    // dangling.
    const period::JournalEntry e = *entree;
    const QString titre = selonLangue(m_context.state, periodscreentext::kJournalTitle);
    const QString question = selonLangue(m_context.state, periodscreentext::undoQuestion(e.id, e.company, e.period, e.lines));
    try {
        {
            store::Connection connection(m_context.database);
            period::checkUnpost(connection, e.id);
        }
        if (m_context.desktop.message(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                                      titre) != QMessageBox::Yes)
            return;
        // The backup is named after the posting, e.g. "annulation-42" for posting 42, and is taken
        // before the connection that changes data is opened.
        backupBeforeChange(m_context, this, QStringLiteral("annulation-%1").arg(e.id));
        store::Connection connection(m_context.database);
        const period::UnpostSummary undone = period::unpostRegister(
            connection, e.id, {kSingleProfile, QDateTime(m_context.desktop.today(), QTime::currentTime())});
        m_context.desktop.message(this,
                                  selonLangue(m_context.state, periodscreentext::postingUndone(e.id, undone.linesRestored)),
                                  QMessageBox::Ok, QMessageBox::Information, titre);
    } catch (const store::Refusal& refusal) {
        m_context.desktop.message(this, refusal.texts().in(enAnglais(m_context.state)), QMessageBox::Ok,
                                  QMessageBox::Warning, titre);
    } catch (const store::Error& error) {
        ErreurOperation(m_context, this, prefixe::Lancer, error);
    }
    // Reached after success, refusal or error, so the grid shows the posting's undone date or
    // whatever state the data is now in.
    recharger();
}
