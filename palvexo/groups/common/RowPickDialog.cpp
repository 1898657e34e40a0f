/*
 * Six modal dialogs ask how many numbers to mark in each row of a lottery pad. They share one
 * implementation, and each subclass only picks its entry in a constant table. The constructor
 * builds a tick box, optional number buttons and a spin box per row from that entry. Showing the
 * dialog zeroes the row counts, and one of two confirming buttons then fills them in, records
 * which way it counted and accepts. The caller reads the results after the dialog closes, so
 * counts and mode must be stored before accept().
 */
#include "RowPickDialog.h"
#include "GroupGrids.h"
#include "GuardedApplication.h"
#include "StartupRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <cstring>

Tfrm_pedra2_linha *frm_pedra2_linha = nullptr;
Tfrm_pedra3_linha_lotofacil *frm_pedra3_linha_lotofacil = nullptr;
Tfrm_pedra_linha_megasena *frm_pedra_linha_megasena = nullptr;
Tfrm_pedra_linha_quina *frm_pedra_linha_quina = nullptr;
Tfrm_pedra_linha_duplasena *frm_pedra_linha_duplasena = nullptr;
Tfrm_pedra_linha_lotomania *frm_pedra_linha_lotomania = nullptr;

namespace {

// The empty result has two effects: the constructor adds no number buttons, and rowLimit falls
// back to five.
std::vector<int> noNumbers(int)
{
    return {};
}

// Lotofácil in six quadras: the evens 02..24, then the odds 01..23.
std::vector<int> pedra2Row(int row)
{
    std::vector<int> out;
    // Rows 1 to 3 start at 2, 10 and 18, rows 4 to 6 at 1, 9 and 17. Row 2 gives 10, 12, 14, 16
    // and row 6 gives 17, 19, 21, 23.
    const int first = row <= 3 ? 2 + 8 * (row - 1) : 1 + 8 * (row - 4);
    for (int i = 0; i < 4; ++i)
        out.push_back(first + 2 * i);
    return out;
}

// Four consecutive numbers per row, cut off at Last so that the final row may be short. With Last
// = 50, row 13 starts at 49 and holds just 49 and 50, which makes its rowLimit 2 instead of 4.
template <int Last>
std::vector<int> quadra(int row)
{
    std::vector<int> out;
    for (int n = 4 * (row - 1) + 1; n <= 4 * row && n <= Last; ++n)
        out.push_back(n);
    return out;
}

using OnShow = RowPickDialogConfig::OnShow;
const char *const Rows = "Escolha qual ou quais quadras quer jogar.";
const char *const Counts = "Escolha quantas pedras quer marcar por quadra";

// Entries are positional and must follow the field order of RowPickDialogConfig. For the quadra
// games the row count has to cover the highest number: 15 rows of four reach 60, and 13 rows reach
// 52, which quadra<50> trims.
const RowPickDialogConfig Configs[] = {
    {"Tfrm_pedra2_linha", "frm_pedra2_linha", 6, "Linha ", nullptr, nullptr, "spb_limpar_espedit", "SpeedButton1", "",
     false, "SpeedButton2", "", true, false, OnShow::ResetAll, "Escolha qual ou quais linhas quer jogar.",
     "Escolha quantas pedras quer marcar por quadra", 6, &pedra2Row},
    {"Tfrm_pedra3_linha_lotofacil", "frm_pedra3_linha_lotofacil", 5, "Linha ", "Cbtodos", "Marcar Todos",
     "spb_limpar_espedit", "SpeedButton1", "Escolher quantas pedras por linha", false, "SpeedButton2",
     "Marcar pedras iguais em todas as linhas", false, true, OnShow::ResetAll,
     "Escolha qual ou quais linhas quer jogar.", "Escolha quantas pedras quer marcar por Linha", 5, &noNumbers},
    {"Tfrm_pedra_linha_megasena", "Pedra Por Quadra da megasena", 15, "Q_", "CBTodos", "Marcar todas as quadras",
     "spb_limpar_spinedit", "SpeedButton4", "Marcar ", false, "SpeedButton2", "Marcar  i", false, false,
     OnShow::UntickKeepSpins, Rows, Counts, 5, &quadra<60>},
    {"Tfrm_pedra_linha_quina", "Pedra Por Quadra da Quina", 20, "Q_", "CBTodos", "Marcar todas as quadras",
     "spb_limpar_spinedit", "SpeedButton4", "Marcar", false, "SpeedButton2", "Marcar", false, false,
     OnShow::UntickKeepSpins, Rows, Counts, 5, &quadra<80>},
    {"Tfrm_pedra_linha_duplasena", "Pedra Por Quadra da Dupla Sena", 13, "Q_", "CBTodos", "Marcar todas as quadras",
     "spb_limpar_spinedit", "spb_nuiguais", "", false, "spb_quadras", "", false, false, OnShow::KeepAll, Rows, Counts,
     5, &quadra<50>},
    {"Tfrm_pedra_linha_lotomania", "Pedra Por Quadra da Lotomania", 25, "Q_", "CBTodos", "Marcar todas as quadras",
     "spb_limpar_spinedit", "SpeedButton4", "", true, "SpeedButton2", "", true, false, OnShow::KeepAll, Rows, Counts,
     5, &quadra<100>},
};

// The global's address is a template argument, so the lambda needs no capture. The dialog is
// built, and its global set, when the lambda is called, not while the statics are initialised; a
// widget cannot exist before the application object.
template <class D, D **Global>
Startup::Registrar registrar(const char *name)
{
    return Startup::Registrar(Startup::RowPickDialogs, name, [] { return *Global = new D(); });
}

} // namespace

// Statics in one source file initialise in the order written, so this is the order of
// registration. It differs from the order in Configs, which does not matter to the lookup by name.
static const Startup::Registrar reg1 = registrar<Tfrm_pedra2_linha, &frm_pedra2_linha>("Tfrm_pedra2_linha");
static const Startup::Registrar reg2 = registrar<Tfrm_pedra_linha_quina, &frm_pedra_linha_quina>("Tfrm_pedra_linha_quina");
static const Startup::Registrar reg3 =
    registrar<Tfrm_pedra3_linha_lotofacil, &frm_pedra3_linha_lotofacil>("Tfrm_pedra3_linha_lotofacil");
static const Startup::Registrar reg4 =
    registrar<Tfrm_pedra_linha_megasena, &frm_pedra_linha_megasena>("Tfrm_pedra_linha_megasena");
static const Startup::Registrar reg5 =
    registrar<Tfrm_pedra_linha_duplasena, &frm_pedra_linha_duplasena>("Tfrm_pedra_linha_duplasena");
static const Startup::Registrar reg6 =
    registrar<Tfrm_pedra_linha_lotomania, &frm_pedra_linha_lotomania>("Tfrm_pedra_linha_lotomania");

// Compares the text of the names, not their addresses. A name without an entry gets the first one,
// so the returned reference is valid in every case.
const RowPickDialogConfig &rowPickDialogConfig(const char *className)
{
    for (const RowPickDialogConfig &c : Configs)
        if (std::strcmp(c.className, className) == 0)
            return c;
    return Configs[0];
}

// Only the address of config is kept, so it must outlive the dialog; the entries of Configs do.
// The row counts get their full size here and are never resized, so index k - 1 is valid for each
// row k.
RowPickDialog::RowPickDialog(const RowPickDialogConfig &config, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_config(&config)
    , m_rowCounts(size_t(config.rows), 0)
{
    // Drops the leading T, so class Tfrm_pedra2_linha gets the object name frm_pedra2_linha.
    setObjectName(QString::fromLatin1(config.className).mid(1));
    setWindowTitle(QString::fromUtf8(config.caption));
    setModal(true);
    auto *outer = new QVBoxLayout(this);
    QGridLayout *band = nullptr;
    for (int k = 1; k <= config.rows; ++k) {
        // Zero-based column within the band; column 0 opens a new band with its own label and
        // grid. With 15 rows and 5 per band, rows 1, 6 and 11 open one.
        const int inBand = (k - 1) % config.rowsPerBand;
        if (inBand == 0) {
            auto *l1 = new QLabel(QString::fromUtf8(config.rowsLabel), this);
            outer->addWidget(l1);
            band = new QGridLayout;
            outer->addLayout(band);
        }
        auto *box = new Controls::CheckBox(QString::fromLatin1(config.rowPrefix) + QString::number(k), this);
        box->setObjectName(QStringLiteral("chkLinha%1").arg(k));
        band->addWidget(box, 0, inBand);
        const std::vector<int> numbers = config.numbersOfRow(k);
        if (!numbers.empty()) {
            auto *strip = new QHBoxLayout;
            strip->setSpacing(1);
            for (int n : numbers) {
                auto *b = new Controls::SpeedButton(Groups::numberCaption(n), this);
                b->setObjectName(QStringLiteral("btnPedra") + Groups::numberCaption(n));
                b->setAutoRaise(true);
                // These buttons only show which numbers the row holds; they have no click handler.
                b->setEnabled(false);
                b->setFixedSize(26, 22);
                strip->addWidget(b);
            }
            strip->addStretch();
            band->addLayout(strip, 1, inBand);
        }
        auto *spin = new Controls::SpinEdit(this);
        spin->setObjectName(k == 1 ? QStringLiteral("speQtde") : QStringLiteral("SpinEdit%1").arg(k));
        spin->setMinValue(0);
        // The row cannot ask for more numbers than it contains.
        spin->setMaxValue(rowLimit(k));
        spin->setValue(0);
        spin->setMinimumWidth(60);
        band->addWidget(spin, 2, inBand);
        // Both lists grow in row order, so row k is at index k - 1. The handlers, rowBox and
        // rowSpin rely on this.
        m_boxes.append(box);
        m_spins.append(spin);
        // The second test closes a last band that is not full: 13 rows in bands of 5 leave three
        // columns in the third.
        if (inBand == config.rowsPerBand - 1 || k == config.rows)
            outer->addWidget(new QLabel(QString::fromUtf8(config.countLabel), this));
    }

    auto *commands = new QHBoxLayout;
    outer->addLayout(commands);
    // Without a name tickAll stays null. tickAllClick dereferences it, so that handler is only for
    // dialogs that have the box.
    if (config.tickAllName) {
        tickAll = new Controls::CheckBox(QString::fromUtf8(config.tickAllCaption), this);
        tickAll->setObjectName(QLatin1String(config.tickAllName));
        tickAll->onClick = [this] { tickAllClick(); };
        commands->addWidget(tickAll);
    }
    if (config.hasPickMode) {
        rb_iguais = new Controls::RadioButton(QStringLiteral("Pedras Iguais"), this);
        rb_iguais->setObjectName(QStringLiteral("rb_iguais"));
        rb_iguais->onClick = [this] { rb_iguaisClick(); };
        RadioButton2 = new Controls::RadioButton(QStringLiteral("Escolher Pedras"), this);
        RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
        RadioButton2->onClick = [this] { RadioButton2Click(); };
        commands->addWidget(rb_iguais);
        commands->addWidget(RadioButton2);
    }
    // The caption must not be null; an empty string selects the icon.
    auto button = [this, commands](const char *name, const char *caption, QStyle::StandardPixmap glyph) {
        auto *b = new Controls::SpeedButton(QString::fromUtf8(caption), this);
        b->setObjectName(QLatin1String(name));
        if (!*caption) {
            b->setIcon(style()->standardIcon(glyph));   // no caption: a glyph of ours
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        } else {
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        b->setMinimumHeight(24);
        commands->addWidget(b);
        return b;
    };
    clearSpins = button(config.clearName, "Limpar todos edits", QStyle::SP_DialogResetButton);
    clearSpins->onClick = [this] { clearSpinsClick(); };
    perRow = button(config.perRowName, config.perRowCaption, QStyle::SP_ArrowRight);
    perRow->onClick = [this] { perRowClick(); };
    // A hidden button is still created and wired, so the pointer is valid in every dialog and the
    // caller can show it later.
    perRow->setVisible(!config.perRowHidden);
    equal = button(config.equalName, config.equalCaption, QStyle::SP_DialogApplyButton);
    equal->onClick = [this] { equalClick(); };
    equal->setVisible(!config.equalHidden);
}

int RowPickDialog::rowLimit(int row) const
{
    const std::vector<int> numbers = m_config->numbersOfRow(row);
    return numbers.empty() ? 5 : int(numbers.size());   // card rows hold five numbers
}

void RowPickDialog::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        // Spontaneous show events come from the window system, for instance when a minimised
        // window is restored. Resetting then would wipe what the user has entered.
        if (!e->spontaneous()) {
            // Done for every OnShow mode, so a cancelled dialog leaves zeros and not the counts of
            // an earlier run.
            std::fill(m_rowCounts.begin(), m_rowCounts.end(), 0);
            if (m_config->onShow != RowPickDialogConfig::OnShow::KeepAll)
                for (Controls::CheckBox *b : std::as_const(m_boxes))
                    b->setChecked(false);
            if (m_config->onShow == RowPickDialogConfig::OnShow::ResetAll)
                for (Controls::SpinEdit *s : std::as_const(m_spins))
                    s->setValue(0);
            if (rb_iguais)
                rb_iguais->setChecked(false);
        }
        QDialog::showEvent(e);
    });
}

// Copies the state of the box to all rows, so unticking it unticks every row.
void RowPickDialog::tickAllClick()
{
    for (Controls::CheckBox *b : std::as_const(m_boxes))
        b->setChecked(tickAll->isChecked());
    std::fill(m_rowCounts.begin(), m_rowCounts.end(), 0);
}

void RowPickDialog::clearSpinsClick()
{
    for (Controls::SpinEdit *s : std::as_const(m_spins))
        s->setValue(0);
}

// Stores each ticked row's own count. Unticked rows keep the zero from showEvent: with row 3
// ticked and its spin at 2, RowCount(3) is 2 and the others are 0. A ticked row whose spin is 0
// reads the same as an unticked one. Mode 0 tells the caller that the entries are real counts.
void RowPickDialog::perRowClick()
{
    for (int k = 1; k <= m_config->rows; ++k)
        if (m_boxes[k - 1]->isChecked())
            m_rowCounts[size_t(k - 1)] = qBound(0, m_spins[k - 1]->value(), rowLimit(k));
    m_pickMode = 0;
    accept();
}

// Here a 1 in the row counts only flags a chosen row; the number to mark is the first spin's
// value, kept in m_commonCount. With rows 2 and 5 ticked and the first spin at 3, the counts start
// 0, 1, 0, 0, 1 and CommonCount() is 3. Mode 1 tells the caller to read them this way.
void RowPickDialog::equalClick()
{
    for (int k = 1; k <= m_config->rows; ++k)
        if (m_boxes[k - 1]->isChecked())
            m_rowCounts[size_t(k - 1)] = 1;
    m_commonCount = m_spins.first()->value();
    m_pickMode = 1;
    accept();
}

// Leaves the first spin visible because equalClick reads the common count from it. The hidden ones
// keep their values, so RadioButton2Click brings them back as they were.
void RowPickDialog::rb_iguaisClick()
{
    for (int i = 1; i < m_spins.size(); ++i)
        m_spins[i]->hide();
}

void RowPickDialog::RadioButton2Click()
{
    for (Controls::SpinEdit *s : std::as_const(m_spins))
        s->show();
}

// The name passed by each of these constructors must match a className in Configs exactly, or the
// dialog is built from the first entry.
Tfrm_pedra2_linha::Tfrm_pedra2_linha(QWidget *parent)
    : RowPickDialog(rowPickDialogConfig("Tfrm_pedra2_linha"), parent)
{
}
// The one entry with the two radio buttons, and the one whose rows have no number buttons.
Tfrm_pedra3_linha_lotofacil::Tfrm_pedra3_linha_lotofacil(QWidget *parent)
    : RowPickDialog(rowPickDialogConfig("Tfrm_pedra3_linha_lotofacil"), parent)
{
}
Tfrm_pedra_linha_megasena::Tfrm_pedra_linha_megasena(QWidget *parent)
    : RowPickDialog(rowPickDialogConfig("Tfrm_pedra_linha_megasena"), parent)
{
}
Tfrm_pedra_linha_quina::Tfrm_pedra_linha_quina(QWidget *parent)
    : RowPickDialog(rowPickDialogConfig("Tfrm_pedra_linha_quina"), parent)
{
}
Tfrm_pedra_linha_duplasena::Tfrm_pedra_linha_duplasena(QWidget *parent)
    : RowPickDialog(rowPickDialogConfig("Tfrm_pedra_linha_duplasena"), parent)
{
}
// Both confirming buttons start hidden in this entry, so the caller has to show one before running
// the dialog.
Tfrm_pedra_linha_lotomania::Tfrm_pedra_linha_lotomania(QWidget *parent)
    : RowPickDialog(rowPickDialogConfig("Tfrm_pedra_linha_lotomania"), parent)
{
}
