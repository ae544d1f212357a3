/*
 * A window where the clerk lists track files, gives a company, a unit, a period and a driver, and
 * computes each unit's distance per jurisdiction. calculer() checks the fields, copies everything
 * the run needs into a Calcul and starts it on a QThread; while m_calcul is set the fields are
 * locked and a timer shows its progress. When the thread ends, termine() takes the result, the map
 * and the stays, and shows per-jurisdiction totals, the flags and the map. The result then feeds
 * printing, PDF or CSV reports, map images and, through planTrips() and createTrips(), new trip
 * sheets opened for review.
 */
#include "gps/screens/frmgpsdistance.h"

#include "app/desktop.h"
#include "app/printdocument.h"
#include "app/texts.h"
#include "gps/gpscsv.h"
#include "gps/gpsmap.h"
#include "gps/gpsreport.h"
#include "gps/gpsrun.h"
#include "gps/jurisdictiontotals.h"
#include "gps/screens/cartegps.h"
#include "gps/screens/texts.h"
#include "gps/texts.h"
#include "reference/recherches.h"
#include "report/reportpainter.h"
#include "screens/clavier.h"
#include "store/database.h"
#include "store/error.h"
#include "store/outputfile.h"
#include "tripsheets/screens/frmenv.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Thrown from the engine's progress when the clerk cancels: it unwinds the run.
struct Arret {};

// Not auto-default, so pressing Enter in a field never presses the button.
QPushButton* bouton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Local time to the minute, as the table shows entries and exits.
QString heure(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// A reading of kNoOdometer gives an empty cell, not a number.
QString odometre(const ProgramState& state, qint64 micrometres, gps::OdometerUnit unit)
{
    return micrometres == gps::kNoOdometer ? QString()
                                           : nombreSelonLangue(state, gps::odometerReading(micrometres, unit));
}

} // namespace

// One run of the engine: what it is given, read on its own thread, and what
// it leaves for the screen once the thread has ended.
struct frmGpsDistance::Calcul {
    // Inputs, filled on the window's thread before the run starts and only read by the run after
    // that.
    QStringList fichiers;
    gps::Fleet flotte;
    gps::ReadOptions lecture;
    bool anglais = false;
    // Set by the window to cancel; the run reads it in its progress callback, so cancelling takes
    // effect at the next progress report.
    std::atomic<bool> arret{false};
    std::atomic<int> pourcent{0};

    // Outputs, written only by the run and read by termine() once the thread has finished.
    std::optional<gps::Result> resultat;
    std::shared_ptr<gps::TrackMap> carte;
    std::unique_ptr<gps::Stays> sejours;
    std::vector<gps::FileSpan> etendues;
    qint64 positions = 0;
    qsizetype unites = 0;
    QString erreur;
    bool annule = false;

    // The map and the stays are each given every piece as the engine makes it, and are moved into
    // the fields only when the whole run succeeds, so `resultat` being set means a complete run.
    void executer()
    {
        try {
            const gps::Boundaries& boundaries = gps::Boundaries::shipped();
            auto map = std::make_shared<gps::TrackMap>(boundaries);
            auto stays = std::make_unique<gps::Stays>(boundaries);
            gps::RunOptions options;
            options.read = lecture;
            options.read.fleet = &flotte;
            options.pieces = [&](const gps::Piece& piece) {
                map->addPiece(piece);
                stays->add(piece);
            };
            options.progress = [this](qint64 done, qint64 total) {
                // Thrown through the engine back to executer(), which records the run as cancelled
                // rather than failed.
                if (arret)
                    throw Arret{};
                // 50 of 200 gives 25; a total of 0 is taken as 1 so the division never fails.
                pourcent = int(done * 100 / std::max<qint64>(total, 1));
            };
            gps::Run run = gps::runDistances(fichiers, std::move(options));
            // The flags are known only once the run is done, so they reach the map after all its
            // pieces.
            map->setFlags(run.result.flags);
            positions = run.pings;
            unites = run.units;
            etendues = std::move(run.spans);
            resultat = std::move(run.result);
            carte = std::move(map);
            sejours = std::move(stays);
        } catch (const Arret&) {
            annule = true;
        } catch (const store::Refusal& refusal) {
            erreur = refusal.texts().in(anglais);
        } catch (const store::Error& error) {
            erreur = error.text(anglais);
        } catch (const std::exception& error) {
            erreur = QString::fromLocal8Bit(error.what());
        }
    }
};

frmGpsDistance::frmGpsDistance(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmGpsDistance"));
    const ProgramState& s = context.state;
    setWindowTitle(selonLangue(s, gpstext::kTitre));

    m_fichiers = new QListWidget(this);
    m_fichiers->setObjectName(QStringLiteral("lstFichiers"));
    m_fichiers->setMaximumHeight(90);
    m_ajouter = bouton(this, "cmdAjouter", selonLangue(s, gpstext::kAjouter));
    m_retirer = bouton(this, "cmdRetirer", selonLangue(s, gpstext::kRetirer));
    m_compagnie = new QLineEdit(this);
    m_compagnie->setObjectName(QStringLiteral("txtcocomp"));
    // Company codes are at most two characters; period YYYYMM is at most six.
    m_compagnie->setMaxLength(2);
    m_compagnie->setText(s.CompagnieUsager);
    m_unite = new QComboBox(this);
    m_unite->setObjectName(QStringLiteral("cboUnite"));
    // Editable, so a unit can be typed when the company's fleet could not be loaded.
    m_unite->setEditable(true);
    m_periode = new QLineEdit(this);
    m_periode->setObjectName(QStringLiteral("txtperiode"));
    m_periode->setMaxLength(6);
    m_chauffeur = new QLineEdit(this);
    m_chauffeur->setObjectName(QStringLiteral("txtchauffeur"));
    m_calculer = bouton(this, "cmdCalculer", selonLangue(s, gpstext::kCalculer));
    m_arreter = bouton(this, "cmdArreter", selonLangue(s, gpstext::kArreter));
    m_progression = new QProgressBar(this);
    m_progression->setObjectName(QStringLiteral("prgCalcul"));
    m_progression->setRange(0, 100);

    auto* fichiers = new QHBoxLayout;
    fichiers->addWidget(m_fichiers, 1);
    auto* fichiersBoutons = new QVBoxLayout;
    fichiersBoutons->addWidget(m_ajouter);
    fichiersBoutons->addWidget(m_retirer);
    fichiersBoutons->addStretch();
    fichiers->addLayout(fichiersBoutons);
    auto* champs = new QFormLayout;
    champs->addRow(selonLangue(s, gpstext::kFichiers), fichiers);
    auto* ligne = new QHBoxLayout;
    for (auto [texte, champ] : {std::pair{&gpstext::kCompagnie, static_cast<QWidget*>(m_compagnie)},
                                {&gpstext::kUnite, m_unite},
                                {&gpstext::kPeriode, m_periode},
                                {&gpstext::kChauffeur, m_chauffeur}}) {
        auto* label = new QLabel(selonLangue(s, *texte), this);
        label->setBuddy(champ);
        ligne->addWidget(label);
        ligne->addWidget(champ);
    }
    ligne->addStretch();
    champs->addRow(ligne);
    auto* calcul = new QHBoxLayout;
    calcul->addWidget(m_calculer);
    calcul->addWidget(m_progression, 1);
    calcul->addWidget(m_arreter);
    champs->addRow(calcul);

    // Nine columns, in the order of the headings below and of the cells montrerResultat() builds.
    m_resultats = new QTableWidget(0, 9, this);
    m_resultats->setObjectName(QStringLiteral("tblResultats"));
    m_resultats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultats->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_resultats->verticalHeader()->hide();
    QStringList titres;
    for (const store::Bilingual* t :
         {&gps::text::kUnit, &gps::text::kJurisdiction, &gps::text::kKm, &gps::text::kMiles, &gps::text::kEntered,
          &gps::text::kLeft, &gps::text::kOdometerStart, &gps::text::kOdometerEnd, &gps::text::kSource})
        titres << selonLangue(s, *t);
    m_resultats->setHorizontalHeaderLabels(titres);
    m_signalements = new QListWidget(this);
    m_signalements->setObjectName(QStringLiteral("lstSignalements"));
    m_carte = new CarteGps(this);

    auto* gauche = new QWidget(this);
    auto* gaucheLayout = new QVBoxLayout(gauche);
    gaucheLayout->setContentsMargins(0, 0, 0, 0);
    gaucheLayout->addWidget(new QLabel(selonLangue(s, gpstext::kResultats), gauche));
    gaucheLayout->addWidget(m_resultats, 3);
    gaucheLayout->addWidget(new QLabel(selonLangue(s, gpstext::kSignalements), gauche));
    gaucheLayout->addWidget(m_signalements, 2);
    auto* partage = new QSplitter(this);
    partage->addWidget(gauche);
    partage->addWidget(m_carte);
    partage->setStretchFactor(1, 1);

    auto* barre = new QHBoxLayout;
    QPushButton* imprimer = bouton(this, "cmdImprimer", selonLangue(s, gpstext::kImprimer));
    QPushButton* pdf = bouton(this, "cmdRapportPdf", selonLangue(s, gpstext::kRapportPdf));
    QPushButton* csv = bouton(this, "cmdRapportCsv", selonLangue(s, gpstext::kRapportCsv));
    QPushButton* png = bouton(this, "cmdCartePng", selonLangue(s, gpstext::kCartePng));
    QPushButton* cartePdf = bouton(this, "cmdCartePdf", selonLangue(s, gpstext::kCartePdf));
    m_enveloppes = bouton(this, "cmdEnveloppes", selonLangue(s, gpstext::kEnveloppes));
    QPushButton* fermer = bouton(this, "cmdFermer", selonLangue(s, gpstext::kFermer));
    // These outputs need a result; etat() enables them together.
    m_sorties = {imprimer, pdf, csv, png, cartePdf};
    for (QPushButton* b : std::as_const(m_sorties))
        barre->addWidget(b);
    barre->addStretch();
    barre->addWidget(m_enveloppes);
    barre->addWidget(fermer);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(champs);
    layout->addWidget(partage, 1);
    layout->addLayout(barre);

    // Progress is polled every 100 ms from the run's atomic percentage rather than signalled from
    // its thread.
    m_minuterie = new QTimer(this);
    m_minuterie->setInterval(100);
    connect(m_minuterie, &QTimer::timeout, this, [this] {
        if (m_calcul)
            m_progression->setValue(m_calcul->pourcent);
    });
    connect(m_ajouter, &QPushButton::clicked, this, &frmGpsDistance::ajouterFichiers);
    connect(m_retirer, &QPushButton::clicked, this, &frmGpsDistance::retirerFichier);
    connect(m_compagnie, &QLineEdit::editingFinished, this, &frmGpsDistance::choisirCompagnie);
    connect(m_calculer, &QPushButton::clicked, this, &frmGpsDistance::calculer);
    connect(m_arreter, &QPushButton::clicked, this, &frmGpsDistance::arreter);
    connect(m_signalements, &QListWidget::currentRowChanged, this, &frmGpsDistance::signalementChoisi);
    connect(imprimer, &QPushButton::clicked, this, &frmGpsDistance::imprimer);
    connect(pdf, &QPushButton::clicked, this, [this] { enregistrer(Sortie::RapportPdf); });
    connect(csv, &QPushButton::clicked, this, [this] { enregistrer(Sortie::RapportCsv); });
    connect(png, &QPushButton::clicked, this, [this] { enregistrer(Sortie::CartePng); });
    connect(cartePdf, &QPushButton::clicked, this, [this] { enregistrer(Sortie::CartePdf); });
    connect(m_enveloppes, &QPushButton::clicked, this, &frmGpsDistance::creerEnveloppes);
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the window from any of its child widgets.
    echap->setContext(Qt::WidgetWithChildrenShortcut);
    connect(echap, &QShortcut::activated, this, &QWidget::close);

    TouchesAccesPrioritaires(this);
    // Fills the unit list for the company shown, then sets every control's state.
    choisirCompagnie();
    etat();
    resize(1180, 760);
}

frmGpsDistance::~frmGpsDistance()
{
    // The run reads its own copy of everything, but the window waits for it
    // so that no thread outlives the program's windows.
    if (m_fil) {
        if (m_calcul)
            m_calcul->arret = true;
        m_fil->wait();
    }
}

void frmGpsDistance::closeEvent(QCloseEvent* event)
{
    // Closing during a run cancels it and blocks until its thread ends.
    if (m_calcul) {
        m_calcul->arret = true;
        m_fil->wait();
    }
    event->accept();
}

// While a run is in progress only Stop is enabled. Otherwise Remove needs a selected file, Compute
// needs at least one file, the outputs need a result and trip sheets need a result with at least
// one row.
void frmGpsDistance::etat()
{
    const bool calcul = enCalcul();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_fichiers, m_ajouter, m_retirer, m_compagnie, m_unite, m_periode})
        w->setEnabled(!calcul);
    m_retirer->setEnabled(!calcul && m_fichiers->currentRow() >= 0);
    m_calculer->setEnabled(!calcul && m_fichiers->count() > 0);
    m_arreter->setEnabled(calcul);
    for (QPushButton* b : std::as_const(m_sorties))
        b->setEnabled(!calcul && m_resultat.has_value());
    m_enveloppes->setEnabled(!calcul && m_resultat && !m_resultat->rows.empty());
}

void frmGpsDistance::message(const QString& text, QMessageBox::Icon icon)
{
    m_context.desktop.message(this, text, QMessageBox::Ok, icon, selonLangue(m_context.state, gpstext::kTitre));
}

void frmGpsDistance::ajouterFichiers()
{
    const QStringList chosen =
        m_context.desktop.chooseFiles(this, selonLangue(m_context.state, gpstext::kChoisirFichiers),
                                      QStringLiteral("GPX, CSV (*.gpx *.csv *.txt);;* (*)"));
    // A file already listed, by exact path, is not added twice.
    for (const QString& file : chosen)
        if (m_fichiers->findItems(file, Qt::MatchExactly).isEmpty())
            m_fichiers->addItem(file);
    etat();
}

void frmGpsDistance::retirerFichier()
{
    // With no row selected takeItem() returns null, and deleting null does nothing.
    delete m_fichiers->takeItem(m_fichiers->currentRow());
    etat();
}

void frmGpsDistance::choisirCompagnie()
{
    // The company's units, to pick the one a GPX file was recorded in.
    const QString garde = m_unite->currentText();
    m_unite->clear();
    m_unite->addItem(QString());
    try {
        store::Connection connection(m_context.database);
        // A store error leaves only the empty item.
        QStringList unites = gps::loadFleet(connection, m_compagnie->text().trimmed()).keys();
        unites.sort();
        m_unite->addItems(unites);
    } catch (const store::Error&) {
        // Typed by hand then; the run says what the store refuses.
    }
    m_unite->setCurrentText(garde);
}

// Empty text gives 0, meaning no period; text that is not a number, or a number periodSpan()
// refuses as a month such as 202413, shows a message, returns to the field and gives nullopt.
std::optional<int> frmGpsDistance::periode()
{
    const QString texte = m_periode->text().trimmed();
    if (texte.isEmpty())
        return 0;
    bool ok = false;
    const int p = texte.toInt(&ok);
    try {
        if (!ok)
            throw store::Refusal(QStringLiteral("Période « %1 » invalide : AAAAMM attendue").arg(texte),
                                 QStringLiteral("Period \"%1\" is not valid: YYYYMM expected").arg(texte));
        gps::periodSpan(p);
    } catch (const store::Refusal& refusal) {
        message(refusal.texts().in(enAnglais(m_context.state)));
        m_periode->setFocus();
        return std::nullopt;
    }
    return p;
}

void frmGpsDistance::calculer()
{
    // Only one run at a time.
    if (m_calcul)
        return;
    if (m_fichiers->count() == 0) {
        message(selonLangue(m_context.state, gpstext::kAucunFichier));
        return;
    }
    const QString compagnie = m_compagnie->text().trimmed();
    const std::optional<int> p = periode();
    if (!p)
        return;
    auto calcul = std::make_shared<Calcul>();
    try {
        // An empty company skips the name check; a company code that names nothing stops before
        // the fleet is read.
        if (!compagnie.isEmpty() && !reference::nomCompagnie(m_context.database, compagnie)) {
            message(selonLangue(m_context.state, gpstext::kCompagnieInconnue));
            m_compagnie->setFocus();
            return;
        }
        store::Connection connection(m_context.database);
        calcul->flotte = gps::loadFleet(connection, compagnie);
    } catch (const store::Error& error) {
        message(error.text(enAnglais(m_context.state)), QMessageBox::Critical);
        return;
    }
    for (int i = 0; i < m_fichiers->count(); ++i)
        calcul->fichiers << m_fichiers->item(i)->text();
    calcul->lecture.unit = m_unite->currentText().trimmed();
    // With no period, the read options keep their own bounds.
    if (*p) {
        const gps::PeriodSpan span = gps::periodSpan(*p);
        calcul->lecture.fromMsecs = span.fromMsecs;
        calcul->lecture.toMsecs = span.toMsecs;
    }
    calcul->anglais = enAnglais(m_context.state);
    // The inputs of the run shown are kept apart from the fields, so later edits change neither
    // the file names offered nor the trip sheets made from this run.
    m_compagnieCalculee = compagnie;
    m_uniteCalculee = calcul->lecture.unit;
    m_periodeCalculee = *p;

    // The previous result, map and stays are dropped before the new run starts, so nothing from
    // them is shown beside it.
    m_resultat.reset();
    m_map.reset();
    m_stays.reset();
    m_resultats->setRowCount(0);
    m_signalements->clear();
    m_carte->setCarte(nullptr);
    m_progression->setValue(0);
    m_calcul = calcul;
    // The thread's function holds its own reference to the Calcul, so the Calcul lives until the
    // thread is done even after m_calcul is cleared.
    m_fil = QThread::create([calcul] { calcul->executer(); });
    m_fil->setParent(this);
    // termine() runs on the window's thread, after the run has ended.
    connect(m_fil, &QThread::finished, this, &frmGpsDistance::termine);
    m_fil->start();
    m_minuterie->start();
    etat();
}

void frmGpsDistance::arreter()
{
    if (m_calcul)
        m_calcul->arret = true;
}

void frmGpsDistance::termine()
{
    m_minuterie->stop();
    // Clearing m_calcul ends the run as far as etat() is concerned, so the fields come back.
    const std::shared_ptr<Calcul> calcul = std::move(m_calcul);
    m_fil->deleteLater();
    m_fil = nullptr;
    // A cancelled or failed run has no result: the bar is emptied and the previous output stays
    // cleared.
    if (calcul->resultat) {
        m_resultat = std::move(calcul->resultat);
        m_map = calcul->carte;
        m_stays = std::move(calcul->sejours);
        m_spans = std::move(calcul->etendues);
        m_progression->setValue(100);
        m_progression->setFormat(selonLangue(
            m_context.state, gpstext::calcule(calcul->unites, calcul->positions, qsizetype(m_resultat->flags.size()))));
        montrerResultat();
    } else {
        m_progression->setValue(0);
        m_progression->resetFormat();
    }
    etat();
    // A cancelled run leaves no error text and so shows no message.
    if (!calcul->erreur.isEmpty())
        message(calcul->erreur);
    emit calculTermine();
}

void frmGpsDistance::montrerResultat()
{
    const ProgramState& s = m_context.state;
    // One row per unit and jurisdiction over the whole run, rather than one per day.
    const std::vector<gps::DayRow> totals = gps::jurisdictionTotals(*m_resultat);
    m_resultats->setRowCount(int(totals.size()));
    const gps::Boundaries& boundaries = gps::Boundaries::shipped();
    for (int r = 0; r < int(totals.size()); ++r) {
        const gps::DayRow& row = totals[std::size_t(r)];
        const QStringList cells = {
            row.unit,
            row.jurisdiction,
            nombreSelonLangue(s, row.km()),
            nombreSelonLangue(s, row.miles()),
            heure(row.enteredMsecs),
            heure(row.leftMsecs),
            odometre(s, row.odometerStart, row.odometerUnit),
            odometre(s, row.odometerEnd, row.odometerUnit),
            selonLangue(s, row.fromOdometer ? gps::text::kSourceOdometer : gps::text::kSourceGps)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Distances and odometer readings are right-aligned; unit, jurisdiction, times and
            // source stay left-aligned.
            if (c >= 2 && c != 4 && c != 5 && c != 8)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_resultats->setItem(r, c, item);
        }
        // The jurisdiction in its colour on the map.
        m_resultats->item(r, 1)->setForeground(m_map->colour(boundaries.find(row.jurisdiction)));
    }
    m_resultats->resizeColumnsToContents();
    // The list's rows follow m_resultat->flags one to one, so a row's index is the flag's index
    // that montrerSignalement() takes.
    for (const gps::FlagEvent& flag : m_resultat->flags) {
        // A flag outside every jurisdiction has none to show, nor its room.
        QStringList parts = {flag.unit, heure(flag.msecs), flag.jurisdiction,
                             selonLangue(s, gps::text::flagShort(int(flag.flag)))};
        // Drops empty parts so no doubled gaps are left.
        parts.removeAll(QString());
        m_signalements->addItem(parts.join(QStringLiteral("  ")));
    }
    m_carte->setCarte(m_map);
}

void frmGpsDistance::signalementChoisi(int row)
{
    // The list gives -1 when it is cleared; that leaves the map as it is.
    if (row >= 0)
        m_carte->montrerSignalement(row);
}

bool frmGpsDistance::ecrire(const QString& file, const QByteArray& bytes)
{
    const ProgramState& s = m_context.state;
    const bool english = enAnglais(s);
    QStringList lus;
    for (int i = 0; i < m_fichiers->count(); ++i)
        lus << m_fichiers->item(i)->text();
    // The target is checked against the database and against the track files listed, so that an
    // output refused by refusedOutputs() is not written.
    const std::optional<store::Bilingual> refused = store::refusedOutputs({file}, m_context.database, lus);
    QString reason = refused ? refused->in(english) : QString();
    // No bytes to write counts as a failure, with only the general message.
    if (reason.isEmpty() && !bytes.isEmpty()) {
        store::Bilingual failure;
        if (store::writeOutput(file, bytes, &failure))
            return true;
        reason = failure.in(english);
    }
    QString text = selonLangue(s, apptext::fichierNonEcrit(file));
    // The reason is added on its own line unless it says the same as the general message.
    if (!reason.isEmpty() && reason != text)
        text += QLatin1Char('\n') + reason;
    message(text, QMessageBox::Critical);
    return false;
}

void frmGpsDistance::enregistrer(Sortie sortie)
{
    if (!m_resultat)
        return;
    const bool anglais = enAnglais(m_context.state);
    const bool carte = sortie == Sortie::CartePng || sortie == Sortie::CartePdf;
    const QString extension = sortie == Sortie::RapportCsv ? QStringLiteral("csv")
                              : sortie == Sortie::CartePng ? QStringLiteral("png")
                                                           : QStringLiteral("pdf");
    const store::Bilingual& titre = carte ? gps::text::kMapTitle : gps::text::kTitle;
    // The name offered is the title, then the company and period of the run shown when given, in
    // the Documents folder: for company AB and period 202403, the title followed by " AB
    // 202403.pdf".
    QString nom = titre.in(anglais);
    if (!m_compagnieCalculee.isEmpty())
        nom += QLatin1Char(' ') + m_compagnieCalculee;
    if (m_periodeCalculee)
        nom += QLatin1Char(' ') + QString::number(m_periodeCalculee);
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file =
        m_context.desktop.chooseSaveFile(this, QStringLiteral("%1 (%2)").arg(titre.in(anglais), extension.toUpper()),
                                         QDir(dossier).filePath(nom + QLatin1Char('.') + extension),
                                         QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension));
    if (file.isEmpty())
        return;
    switch (sortie) {
    case Sortie::RapportPdf:
        ecrire(file, store::report::pdfBytes(gps::distanceReport(*m_resultat, anglais)));
        break;
    case Sortie::RapportCsv:
        ecrire(file, gps::dayRowsCsv(*m_resultat));
        break;
    case Sortie::CartePng:
        ecrire(file, m_map->png(QSize(1600, 1000)));
        break;
    case Sortie::CartePdf:
        ecrire(file, m_map->pdf(titre.in(anglais)));
        break;
    }
}

void frmGpsDistance::imprimer()
{
    if (!m_resultat)
        return;
    const store::report::Document report = gps::distanceReport(*m_resultat, enAnglais(m_context.state));
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A failed print is reported; a cancelled print dialog is not.
    if (!printDocument(report, printer))
        message(selonLangue(m_context.state, gpstext::kImpressionRatee), QMessageBox::Critical);
}

void frmGpsDistance::creerEnveloppes()
{
    if (!m_resultat || !m_stays)
        return;
    const ProgramState& s = m_context.state;
    const QString chauffeur = m_chauffeur->text().trimmed();
    // The sheets are made from the run shown, so from its company and period.
    if (m_compagnieCalculee.isEmpty() || m_periodeCalculee == 0 || chauffeur.isEmpty()) {
        message(selonLangue(s, gpstext::kEnteteEnveloppes));
        return;
    }
    try {
        store::Connection connection(m_context.database);
        const gps::TripRequest request{m_compagnieCalculee, m_periodeCalculee, chauffeur, m_uniteCalculee,
                                       m_context.desktop.today()};
        // planTrips() writes nothing, so a refusal here leaves the database untouched.
        const gps::TripPlan plan = gps::planTrips(connection, request, *m_stays, m_spans);
        if (plan.sheets.empty()) {
            message(selonLangue(s, gpstext::kRienACreer), QMessageBox::Information);
            return;
        }
        // No is the default, so the sheets are only created on an explicit Yes.
        const QMessageBox::StandardButton answer =
            m_context.desktop.messageBox(this,
                                         selonLangue(s, gpstext::creerEnveloppes(qsizetype(plan.sheets.size()),
                                                                                 plan.lineCount(), m_periodeCalculee)),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                                         selonLangue(s, gpstext::kTitre), QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        // All sheets are created in one transaction or none; the numbers come back in the plan's
        // order.
        const std::vector<int> numbers = gps::createTrips(connection, plan);
        std::vector<tripsheets::CleEnveloppe> cles;
        for (int number : numbers)
            cles.push_back({m_compagnieCalculee, qint16(number)});
        // The review opens as a separate window over this one and is deleted when closed.
        auto* revue = new frmEnv(m_context);
        revue->setAttribute(Qt::WA_DeleteOnClose);
        revue->setParent(window(), Qt::Window);
        revue->show();
        revue->montrerEnveloppes(std::move(cles));
        m_revue = revue;
    } catch (const store::Refusal& refusal) {
        message(refusal.texts().in(enAnglais(s)));
    } catch (const store::Error& error) {
        message(error.text(enAnglais(s)), QMessageBox::Critical);
    }
}
