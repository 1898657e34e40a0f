/*
 * Runs the dialog in which the numbers 1 to 25 are spread over the 25 slots of a partition and
 * saved under a name. A pad click hides its button, writes the number into the slot at m_pointer
 * and moves the pointer on. The random fill takes the same path after a reset, so both ways of
 * filling share the pointer and the hidden buttons as their only record of progress. Saving asks
 * for a name and 25 filled slots, and the dialog closes as accepted only when the database call
 * went through.
 */
#include "PartitionEditor.h"
#include "Controls.h"
#include "Database.h"
#include "DeliveredLook.h"
#include "DialogService.h"
#include "RandomFill.h"
#include "TDM.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// A slot's white and its black numbers hold under every skin (a dark skin's rules for
// edit boxes would otherwise leave black numbers on its dark face); without a text
// colour the slot keeps the one it has.
void setSlotColours(QLineEdit *e, const QColor &base, const QColor *text = nullptr)
{
    // The old text colour has to be read before setStateColours writes the new pair. The Disabled
    // palette group is then set as well, since the slots are disabled and are painted from it.
    const QColor kept = Look::stateText(e);
    Look::setStateColours(e, base, text ? *text : kept);
    QPalette p = e->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, base);
    if (text || kept.isValid())
        p.setColor(QPalette::Disabled, QPalette::Text, text ? *text : kept);
    e->setPalette(p);
}

// Slots per row inside a group box, by group size.
int slotColumns(int k)
{
    // The number of rows follows from this in build: 6 numbers in 3 columns make 2 rows, 8 make 3
    // rows with the last one short, and 12 take the default of 4 columns and 3 rows.
    switch (k) {
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 3;
    case 8: return 3;
    case 9: return 3;
    default: return 4;
    }
}

} // namespace

PartitionEditor::PartitionEditor(const Partitions::Kind &kind, QWidget *owner)
    : QDialog(owner)
    , m_kind(kind)
{
    draw = RandomFill::drawFromGenerator;
    build();
    FormCreate();
}

void PartitionEditor::build()
{
    setWindowTitle(QString::fromUtf8(m_kind.editorCaption));
    setFixedSize(m_kind.editorWidth, m_kind.editorHeight);
    setModal(true);

    GroupBox1 = new QGroupBox(QString::fromUtf8(m_kind.padCaption), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // Five columns of 44 pixels each plus a margin of 8 on the right: a padLeft of 8 gives 236.
    const int padWidth = m_kind.padLeft + 5 * 44 + 8;
    GroupBox1->setGeometry(8, 8, padWidth, 32 + 5 * 44 + 4);
    // The group box caption is longer than the pad: it wraps as a label above it.
    GroupBox1->setTitle(QString());
    auto *padCaption = new QLabel(QString::fromUtf8(m_kind.padCaption), GroupBox1);
    padCaption->setObjectName(QStringLiteral("GroupBox1Caption"));
    padCaption->setWordWrap(true);
    padCaption->setGeometry(8, 2, padWidth - 16, 28);

    // Created column by column: the random fill scans them in this order.
    const std::array<int, 25> order = Partitions::padCreationOrder();
    for (int i = 0; i < 25; ++i) {
        const int number = order[i];
        // Row and column come from the number itself and not from the creation index, so the pad
        // reads row by row: 7 lands in row 1, column 1, both from 0.
        const int r = (number - 1) / 5, c = (number - 1) % 5;
        auto *b = new Controls::SpeedButton(QString::number(number), GroupBox1);
        // The object name counts the creation order, so its digits are not the number on the
        // button.
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        b->setGeometry(m_kind.padLeft + 44 * c, 32 + 44 * r, 39, 38);
        b->onClick = [this, b](QObject *) { SpeedButton1Click(b); };
        m_pad << b;
    }

    // Group boxes flow to the right of the pad, each holding its group's members.
    const int cols = slotColumns(m_kind.k);
    const int areaLeft = GroupBox1->geometry().right() + 12;
    const int areaRight = width() - 8;
    int x = areaLeft, y = 8, lineHeight = 0;
    QFont slotFont = font();
    slotFont.setBold(true);
    slotFont.setPixelSize(12);
    const QColor white(255, 255, 255), black(0, 0, 0);
    // Starts as 25 null pointers that the loop fills by slot index. The groups together must cover
    // slots 0 to 24, because the other methods use every entry without a check.
    m_slots.resize(25);
    for (int g = 1; g <= m_kind.groupCount(); ++g) {
        const QList<int> members = m_kind.slotsOf(g);
        // Rounds up: 8 members in 3 columns give (8 + 2) / 3 = 3 rows, and a single member still
        // gets one.
        const int rows = (int(members.size()) + cols - 1) / cols;
        const int w = cols * 38 + 12, h = rows * 30 + 24;
        // Starts a new line when the box would pass the right edge. The second test lets a box at
        // the start of a line stay there even if it is too wide, as wrapping would gain it
        // nothing.
        if (x + w > areaRight && x > areaLeft) {
            x = areaLeft;
            y += lineHeight + 6;
            lineHeight = 0;
        }
        auto *box = new QGroupBox(QStringLiteral("%1 %2").arg(QString::fromUtf8(m_kind.groupBoxPrefix)).arg(g), this);
        // Numbered from 2, because GroupBox1 is the pad.
        box->setObjectName(QStringLiteral("GroupBox%1").arg(g + 1));
        box->setGeometry(x, y, w, h);
        for (int i = 0; i < members.size(); ++i) {
            auto *e = new QLineEdit(box);
            e->setObjectName(QStringLiteral("Edit%1").arg(members[i] + 1));
            e->setGeometry(8 + (i % cols) * 38, 20 + (i / cols) * 30, 34, 26);
            e->setFont(slotFont);
            e->setAlignment(Qt::AlignCenter);
            // Slots take no typing; their text comes from the pad alone, so a number cannot be
            // entered twice.
            e->setEnabled(false);
            // Disabled, yet written in black rather than greyed.
            setSlotColours(e, white, &black);
            m_slots[members[i]] = e;
        }
        x += w + 6;
        // The tallest box decides how far the next line moves down, which matters when a smaller
        // remainder group shares the line.
        lineHeight = std::max(lineHeight, h);
    }

    auto *nameLabel = new QLabel(QStringLiteral("Nome :"), this);
    nameLabel->setObjectName(QStringLiteral("Label1"));
    nameLabel->setGeometry(8, GroupBox1->geometry().bottom() + 12, 50, 24);
    editNome = new QLineEdit(this);
    editNome->setObjectName(QStringLiteral("editNome"));
    editNome->setMaxLength(10);
    editNome->setGeometry(60, GroupBox1->geometry().bottom() + 12, 150, 24);

    auto *fill = new Controls::Button(QStringLiteral("Preencher automaticamente"), this);
    fill->setObjectName(QStringLiteral("Button1"));
    fill->setGeometry(8, GroupBox1->geometry().bottom() + 44, padWidth, 28);
    fill->onClick = [this](QObject *) { Button1Click(); };

    const int bottom = height() - 40;
    auto *reset = new Controls::Button(QStringLiteral("Recomeçar"), this);
    reset->setObjectName(QStringLiteral("bitBtnReset"));
    reset->setGeometry(8, bottom, 100, 30);
    reset->onClick = [this](QObject *) { bitBtnResetClick(); };
    auto *save = new Controls::Button(QStringLiteral("Gravar"), this);
    save->setObjectName(QStringLiteral("BitBtn1"));
    save->setGeometry(116, bottom, 100, 30);
    save->onClick = [this](QObject *) { BitBtn1Click(); };
    auto *cancel = new Controls::Button(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setGeometry(224, bottom, 100, 30);
    cancel->onClick = [this](QObject *) { reject(); };
}

void PartitionEditor::FormCreate()
{
    m_pointer = 0;
}

// Finds hidden buttons as well, so a caller that needs a number still to be free must check that
// itself. Any number not on the pad gives null.
Controls::SpeedButton *PartitionEditor::padButton(int number) const
{
    for (Controls::SpeedButton *b : m_pad)
        if (b->text() == QString::number(number))
            return b;
    return nullptr;
}

// Index s of the result is slot s. GravarPedras refuses empty slots before it calls this, so no 0
// reaches the database.
std::array<int, 25> PartitionEditor::positions() const
{
    std::array<int, 25> out{};
    for (int s = 0; s < 25; ++s)
        out[s] = m_slots[s]->text().toInt();
    return out;
}

void PartitionEditor::SpeedButton1Click(QAbstractButton *sender)
{
    SetEditValue(sender);
}

// Hiding the button is what marks the number as used, and nothing else records it. The slot is
// written before the pointer moves, as FocusedNextEdit recolours the slot just filled.
void PartitionEditor::SetEditValue(QAbstractButton *sender)
{
    sender->hide();
    m_slots[m_pointer]->setText(sender->text());
    FocusedNextEdit();
}

// After slot 24 the pointer goes back to 0. By then all 25 buttons are hidden, so no further click
// can overwrite the first slot until a reset.
void PartitionEditor::FocusedNextEdit()
{
    if (m_pointer != 24)
        Edit1Exit(m_slots[m_pointer]);
    m_pointer = m_pointer == 24 ? 0 : m_pointer + 1;
}

// Turns the text black and keeps the background, taken from the state colours if one is set there
// and otherwise from the palette.
void PartitionEditor::Edit1Exit(QLineEdit *sender)
{
    const QColor black(0, 0, 0);
    const QColor given = Look::stateBackground(sender);
    setSlotColours(sender, given.isValid() ? given : sender->palette().color(QPalette::Base), &black);
}

// Brings buttons, slots, name and pointer back together. They have to change as one: a button
// shown while its number still sits in a slot would let that number be placed twice.
void PartitionEditor::bitBtnResetClick()
{
    const QColor white(255, 255, 255);
    for (Controls::SpeedButton *b : m_pad)
        b->show();
    for (QLineEdit *e : m_slots) {
        e->clear();
        setSlotColours(e, white);
    }
    editNome->clear();
    QPalette p = editNome->palette();
    p.setColor(QPalette::Base, white);
    editNome->setPalette(p);
    // From slot 25 one step on, without the font step: slot 1.
    m_pointer = 0;
}

// The reset also clears the name, so one typed before the automatic fill has to be typed again.
void PartitionEditor::Button1Click()
{
    bitBtnResetClick();
    FillRandomNumbers();
}

void PartitionEditor::FillRandomNumbers()
{
    RandomFill::Pad pad;
    pad.isFree = [this](int n) {
        Controls::SpeedButton *b = padButton(n);
        // Asks isHidden and not !isVisible, because isVisible is also false for every button while
        // the dialog itself is not on screen.
        return b && !b->isHidden();
    };
    // Goes through the click handler, so the button is hidden and the pointer advances just as for
    // a player's click. The number must be on the pad, since SetEditValue uses the button without
    // a null check.
    pad.place = [this](int n) { SpeedButton1Click(padButton(n)); };
    RandomFill::run(pad, draw);
}

// On a refusal or a database error the dialog stays open with everything entered still in place.
void PartitionEditor::BitBtn1Click()
{
    if (GravarPedras())
        accept();
}

bool PartitionEditor::GravarPedras()
{
    // A name of blanks only is no name: it would be stored empty.
    if (editNome->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("É necessário inserir um nome para o jogo"));
        // The trimming serves this test only; the name is handed on below as it was typed.
        return false;
    }
    for (QLineEdit *e : m_slots)
        if (e->text().isEmpty()) {
            Dialogs::showMessage(QString::fromUtf8(m_kind.emptySlotMessage));
            return false;
        }
    // Only Db::Error is turned into a message here; any other exception passes on to the caller.
    try {
        DM->ReplacePartition(QString::fromUtf8(m_kind.kind), editNome->text(), positions());
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

#define EDITOR_CLASS(Name, Kind)                                                                                       \
    Name::Name(QWidget *owner)                                                                                         \
        : PartitionEditor(*Partitions::byKind(QStringLiteral(Kind)), owner)                                            \
    {                                                                                                                  \
    }
// The literal picks the kind, and with it the sizes, captions and messages used above. It must be
// a name Partitions::byKind knows, as the result is dereferenced directly.
EDITOR_CLASS(TFrmMontaDuque, "Duque")
EDITOR_CLASS(TFrmMontaTerno, "Terno")
EDITOR_CLASS(TFrmMontaQuadra, "Quadra")
EDITOR_CLASS(TFrmMontaQuina, "Quina")
EDITOR_CLASS(TFrmMontaSena, "Sena")
EDITOR_CLASS(TFrmMontaOitavo, "Oitavo")
EDITOR_CLASS(TFrmMontaNono, "Nono")
EDITOR_CLASS(TFrmMontaDoze, "Doze")
#undef EDITOR_CLASS

PartitionEditor *createPartitionEditor(const Partitions::Kind &kind, QWidget *owner)
{
    const QString k = QString::fromUtf8(kind.kind);
    if (k == QLatin1String("Duque")) return new TFrmMontaDuque(owner);
    if (k == QLatin1String("Terno")) return new TFrmMontaTerno(owner);
    if (k == QLatin1String("Quadra")) return new TFrmMontaQuadra(owner);
    if (k == QLatin1String("Quina")) return new TFrmMontaQuina(owner);
    if (k == QLatin1String("Sena")) return new TFrmMontaSena(owner);
    if (k == QLatin1String("Oitavo")) return new TFrmMontaOitavo(owner);
    if (k == QLatin1String("Nono")) return new TFrmMontaNono(owner);
    // Reached for Doze and for any name not tested above, so a new size needs its own line here.
    return new TFrmMontaDoze(owner);
}
