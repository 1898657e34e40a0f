// The game boxes of the Mega-Sena composite combiner: what its page adds to the boxes the
// configuration's table builds (pools and mirrors of boxes 1-4, moves, line sorting,
// internal file, line marking and the rest of the page's buttons).
#include "MemberPadParts.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "DialogService.h"
#include "LineFiles.h"
#include "ProgramFolder.h"
#include "TFTrevanorcomposto_msena.h"
#include "Utf8.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
#include <algorithm>
#include <functional>

namespace {

// Whitespace pieces of a line.
QList<QByteArrayView> pieces(QByteArrayView line)
{
    // The pieces are views into the caller's bytes and are valid only as long as those bytes are.
    QList<QByteArrayView> out;
    qsizetype i = 0;
    while (i < line.size()) {
        // The cast keeps bytes from 0x80 upwards out of the blanks, since a signed char would make
        // them negative. Everything up to the space character separates, tabs and line ends
        // included.
        while (i < line.size() && uchar(line[i]) <= ' ')
            ++i;
        const qsizetype start = i;
        while (i < line.size() && uchar(line[i]) > ' ')
            ++i;
        // Blanks at the end of the line leave nothing between start and i, so no empty piece is
        // added: " 05 12 " gives "05" and "12".
        if (i > start)
            out.append(line.sliced(start, i - start));
    }
    return out;
}

} // namespace

// "12 05 00 05" becomes "05 12 00": the pieces are sorted, the second 05 is dropped, and 00 goes
// to the end. The result is joined with single spaces, whatever stood between the numbers before,
// and an empty line stays empty.
QByteArray TFTrevanorcomposto_msena::SortedGameLine(QByteArrayView line)
{
    QList<QByteArray> p;
    // The pieces are copied because one of them may be rewritten below, and the views must not
    // outlive the line.
    for (const QByteArrayView &piece : pieces(line))
        p.append(piece.toByteArray());
    // The first "00" (100) sorts after the others.
    const auto zero = std::find(p.begin(), p.end(), QByteArray("00"));
    // "zz" is greater than any pair of digits, so it holds the last place during the sort and is
    // turned back into "00" afterwards.
    if (zero != p.end())
        *zero = "zz";
    // The order is that of text, which matches the numeric order only while every number has two
    // digits: "05" comes before "12", but "5" would come after it.
    std::sort(p.begin(), p.end());
    // unique removes only neighbouring equals, so it depends on the sort before it.
    p.erase(std::unique(p.begin(), p.end()), p.end());
    const auto back = std::find(p.begin(), p.end(), QByteArray("zz"));
    if (back != p.end())
        *back = "00";
    return p.join(' ');
}

void TFTrevanorcomposto_msena::buildBoxTools()
{
    // The parent owns the new button. Its width follows the caption, with 16 pixels to spare and
    // at least 24, and the handler is moved into onClick.
    auto button = [this](const char *name, const QString &caption, QWidget *parent, Controls::Handler h) {
        auto *b = new Controls::SpeedButton(caption, parent);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(qMax(24, b->fontMetrics().horizontalAdvance(caption) + 16));
        b->setMinimumHeight(24);
        b->setAutoRaise(true);
        b->onClick = std::move(h);
        return b;
    };
    QWidget *page = TabJogos;

    // Labels: bold, "Jogos2" … until first rewritten (box 1's is blanked on showing).
    for (int k = 1; k <= boxCount(); ++k) {
        QLabel *label = boxLabel(k);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setText(QStringLiteral("Jogos%1").arg(k));
    }

    // The page's own row: "Criar mais jogos" beside "Limpar todos" and the arrow.
    SpeedButton32->onClick = [this] { SpeedButton2Click(); };
    SpeedButton66->onClick = [this] { SpeedButton66Click(); };
    SpeedButton66->setText(QString());   // a picture, no caption
    SpeedButton66->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SpeedButton66->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    SpeedButton66->setMinimumWidth(28);
    SpeedButton66->setToolTip(QStringLiteral("Clique aqui para mandar os números escolhidos para o outro componente"));
    // The added controls are created only if the layout holding the arrow is found. SpinEdit34
    // belongs to the same branch as SpeedButton152, whose click reads it.
    if (QBoxLayout *top = Groups::BoxLayoutHolding(page->layout(), SpeedButton66)) {
        top->insertWidget(top->indexOf(SpeedButton66) + 1,
                          button("SpeedButton3", QStringLiteral("Criar mais jogos"), page, [this] { SpeedButton3Click(); }));
        SpinEdit34 = new Controls::SpinEdit(page);
        SpinEdit34->setObjectName(QStringLiteral("SpinEdit34"));
        SpinEdit34->setMinimumWidth(60);
        // The position is + 2 because "Criar mais jogos" was just inserted at + 1. The row then
        // reads arrow, create, count, mark, delete.
        top->insertWidget(top->indexOf(SpeedButton66) + 2, SpinEdit34);
        auto *mark = button("SpeedButton152", QStringLiteral("Marcar linhas"), page, [this] { SpeedButton152Click(); });
        mark->setToolTip(QStringLiteral("Filtrar seus jogos, para dimunir os valores de apostas"));
        top->insertWidget(top->indexOf(SpinEdit34) + 1, mark);
        top->insertWidget(top->indexOf(mark) + 1, button("SpeedButton159", utf8("Excluir não/marcados"), page,
                                                         [this] { DeleteUnmarkedLines(); }));
    }

    // Boxes 1-4: the pool and mirror tools come from the table; here the internal file
    // and ">>".
    struct Extra {
        const char *loadInternal, *saveInternal, *next;
    };
    // The entries stand in box order, so box k uses extras[k - 1].
    const Extra extras[] = {
        {"SpeedButton16", "SpeedButton143", "Button2"},
        {"SpeedButton133", "SpeedButton144", "Button6"},
        {"SpeedButton134", "SpeedButton145", "Button7"},
        {"SpeedButton135", "SpeedButton146", "Button8"},
    };
    for (int k = 1; k <= 4; ++k) {
        const Extra &x = extras[k - 1];
        // The configuration must have a tools entry for each of the boxes 1 to 4, because the
        // pointer is used without a check.
        const Groups::CompositeBoxTools *tools = config().toolsOf(k);
        poolTitles[size_t(k - 1)] = names().control<QLabel>(QLatin1String(tools->poolTitle));
        poolTexts[size_t(k - 1)] = names().control<QLabel>(QLatin1String(tools->poolText));
        // Room for three text lines is reserved, so the box below does not shift when a short pool
        // text is replaced by one of up to three lines.
        poolTexts[size_t(k - 1)]->setMinimumHeight(3 * poolTexts[size_t(k - 1)]->fontMetrics().height());
        // The pool button has a picture, no caption.
        auto *pool = names().control<Controls::SpeedButton>(QLatin1String(tools->viewPool));
        pool->setText(QString());
        pool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        pool->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        pool->setMinimumWidth(28);
        QBoxLayout *cell = Groups::BoxLayoutHolding(page->layout(), boxView(k));
        auto *row = new QHBoxLayout;
        // Box 1 goes through SpeedButton16Click, which asks for confirmation before loading, while
        // boxes 2 to 4 load at once.
        row->addWidget(button(x.loadInternal, QStringLiteral("Abrir Jgs Interno"), page, [this, k] {
            if (k == 1)
                SpeedButton16Click();
            else
                LoadInternal(k);
        }));
        row->addWidget(button(x.saveInternal, QStringLiteral("Salvar J/internos"), page, [this, k] { SaveInternal(k); }));
        auto *next = new Controls::Button(QStringLiteral(">>"), page);
        next->setObjectName(QLatin1String(x.next));
        // k is captured by value, so every button keeps its own box number after the loop has
        // moved on.
        next->onClick = [this, k] { MoveToNextBox(k); };
        row->addWidget(next);
        row->addStretch();
        if (cell)
            cell->addLayout(row);
        // "Limpar" of these boxes also empties the pool text.
        if (auto *clear = names().control<Controls::SpeedButton>(QLatin1String(config().box(k).clear)))
            clear->onClick = [this, k] { ClearBoxWithPool(k); };
    }
    // Box 5 has no pool or internal file tools here, only the arrow that moves its marked lines on
    // to box 6.
    if (QBoxLayout *cell = Groups::BoxLayoutHolding(page->layout(), boxView(5))) {
        auto *next = new Controls::Button(QStringLiteral(">>"), page);
        next->setObjectName(QStringLiteral("Button9"));
        next->onClick = [this] { MoveToNextBox(5); };
        cell->addWidget(next, 0, Qt::AlignLeft);
    }
    if (QBoxLayout *cell = Groups::BoxLayoutHolding(page->layout(), boxView(7))) {
        // Read by no build: box 7 is always emptied first.
        auto *keep7 = new Controls::CheckBox(QStringLiteral("Não apagar jogos desta caixa acima"), page);
        keep7->setObjectName(QStringLiteral("concatenar7x"));
        cell->addWidget(keep7);
    }
    if (QBoxLayout *cell = Groups::BoxLayoutHolding(page->layout(), boxView(2))) {
        cell->addWidget(button("SpeedButton280", utf8("Excluir não/marcados"), page, [this] { DeleteUnmarkedLines(); }),
                        0, Qt::AlignLeft);
    }
    if (QBoxLayout *cell = Groups::BoxLayoutHolding(page->layout(), boxView(11)))
        cell->addWidget(button("SpeedButton137", QStringLiteral("Ord.Dez"), page, [this] { SortGameLines(11); }), 0,
                        Qt::AlignLeft);
    // Box 1's save first writes the internal file.
    if (auto *save = names().control<Controls::SpeedButton>(QStringLiteral("btnSalvarJogos")))
        save->onClick = [this] { SaveFirstBox(); };
    // The events of boxes 1 and 11 reach the window's eventFilter before the lists handle them.
    boxView(1)->installEventFilter(this);
    boxView(11)->installEventFilter(this);

    // The second send of box 1 (shown with the line-combining page) under the box, and the
    // controls nothing uses.
    auto *send1 = button("SpeedButton139", QString(), page, [this] { SendBox(1); });
    send1->hide();
    if (QBoxLayout *cell = Groups::BoxLayoutHolding(page->layout(), boxView(1)))
        cell->addWidget(send1, 0, Qt::AlignLeft);
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QStringLiteral("edit_conf_manual_av"));
    edit->hide();
    for (const char *name : {"Button3", "Button4", "Button5", "Button10", "Button11", "Button12"}) {
        auto *b = new Controls::Button(page);
        b->setObjectName(QLatin1String(name));
        b->hide();
    }
    button("SpeedButton140", QString(), page, [] {})->hide();

    // The marked-lines count, on "Configurações".
    numeros = new QLabel(TabConfigs);
    numeros->setObjectName(QStringLiteral("numeros"));
    // The count goes in front of the layout's last item. If the panel or its layout is not found,
    // the label still exists as a child of TabConfigs, so the code that shows it keeps working.
    if (auto *tools = PanelContem->findChild<QWidget *>(QStringLiteral("pnlFerramentas")))
        if (auto *tl = qobject_cast<QBoxLayout *>(tools->layout()))
            tl->insertWidget(tl->count() - 1, numeros);
    numeros->hide();

    // The never-shown page: two sorted builds and their lists.
    auto *l11 = new QGridLayout(TabSheet11);
    // The two rounds make lists 12 and 13, each with its label below. extraList finds the lists by
    // exactly these object names.
    for (int i = 0; i < 2; ++i) {
        const int number = 12 + i;
        auto *view = new BetListView(TabSheet11);
        view->setObjectName(QStringLiteral("ListBoxjogos%1").arg(number));
        auto *label = new QLabel(TabSheet11);
        label->setObjectName(QStringLiteral("lbnumjogos%1").arg(number));
        l11->addWidget(view, 0, i);
        l11->addWidget(label, 1, i);
        // The build buttons already exist in builderButtons, so the matching one is moved to this
        // page instead of being made anew. The comparison is case-sensitive and expects the
        // lower-case spelling.
        for (Controls::SpeedButton *b : builderButtons)
            if (b->objectName() == QStringLiteral("btnmontarjogos%1").arg(number)) {
                b->setParent(TabSheet11);
                l11->addWidget(b, 2, i);
            }
    }
}

BetListModel &TFTrevanorcomposto_msena::extraList(int number) const
{
    // The const_cast is there because this method is const, while the list it hands out can be
    // changed. The number must be 12 or 13, the lists made in buildBoxTools, as the lookup is
    // dereferenced unchecked.
    return *const_cast<TFTrevanorcomposto_msena *>(this)
                ->names()
                .control<BetListView>(QStringLiteral("ListBoxjogos%1").arg(number))
                ->betList();
}

// ------------------------------------------------------------------ box operations

void TFTrevanorcomposto_msena::SortGameLines(BetListModel &b)
{
    // The batch object spans the whole method and groups the row changes until it goes out of
    // scope.
    BetListModel::Batch batch(b);
    for (int r = 0; r < b.count(); ++r) {
        // SortedGameLine returns bytes of its own, so writing row r does not depend on the text
        // being replaced.
        const QByteArray line = SortedGameLine(b.bytes(r));
        b.setText(r, QByteArrayView(line));
    }
    b.clearSelection();   // every line is rewritten, and a rewritten line loses its mark
}

void TFTrevanorcomposto_msena::SortGameLines(int number)
{
    // While a build is running the request is dropped, not queued. The other box commands below
    // start with the same test.
    if (!isBuilding())
        SortGameLines(box(number));
}

void TFTrevanorcomposto_msena::MoveToNextBox(int number)
{
    if (isBuilding())
        return;
    // The box after the given one must exist. The buttons pass 1 to 5, so the last target is box
    // 6.
    MoveSelectedLines(box(number), box(number + 1));
    // Sorted once; later lines go to its end again.
    BetListModel &next = box(number + 1);
    next.setSorted(true);
    next.setSorted(false);
}

void TFTrevanorcomposto_msena::SpeedButton66Click()
{
    if (isBuilding())
        return;
    // Marking every line first turns the move of selected lines into a move of the whole box, here
    // back from box 2 to box 1.
    box(2).selectAll();
    MoveSelectedLines(box(2), box(1));
    // Switching sorting on orders the moved lines among those already there. Switching it off
    // again lets later lines be appended at the end.
    box(1).setSorted(true);
    box(1).setSorted(false);
}

void TFTrevanorcomposto_msena::DeleteUnmarkedLines(BetListModel &b)
{
    if (b.isEmpty())
        return;
    // The marked lines, in order, replace the box in one step (marks gone with the rest).
    CompactLines kept;
    // With rows 1 and 3 of five marked, the box ends up with those two lines. With nothing marked,
    // kept stays empty and so does the box.
    for (int r : b.selectedRows())
        kept.append(b.bytes(r));
    b.setLines(std::move(kept));
    // The first line becomes current only if there is one, since index 0 does not exist in an
    // empty box.
    if (!b.isEmpty())
        b.setItemIndex(0);
}

void TFTrevanorcomposto_msena::DeleteUnmarkedLines()
{
    if (isBuilding())
        return;
    // This overload works on box 1, and its count text is renewed afterwards because the number of
    // lines has changed.
    DeleteUnmarkedLines(box(1));
    GameCountText(1);
}

void TFTrevanorcomposto_msena::ClearBoxWithPool(int number)
{
    ClearBox(number);
    // poolTexts has entries for boxes 1 to 4 at indexes 0 to 3, so the range test protects the
    // access. During a build the pool text is left as it is.
    if (!isBuilding() && number >= 1 && number <= 4)
        poolTexts[size_t(number - 1)]->clear();
}

void TFTrevanorcomposto_msena::SpeedButton2Click()
{
    if (isBuilding())
        return;
    // buildBoxTools points the click of SpeedButton32 at this method, which adds the emptying of
    // the four pool texts to SpeedButton32Click. Connecting the button directly to the latter
    // would leave those texts standing.
    SpeedButton32Click();
    for (QLabel *text : poolTexts)
        text->clear();
}

void TFTrevanorcomposto_msena::SpeedButton3Click()
{
    PageControl1->setCurrentWidget(TabConfigs);
}

void TFTrevanorcomposto_msena::SpeedButton16Click()
{
    if (isBuilding())
        return;
    // Any result other than Yes, such as a closed dialog, leaves box 1 unchanged.
    if (Dialogs::messageBox(QStringLiteral("Quer buscar os números internos?"), utf8("Confirmação"),
                            Dialogs::Yes | Dialogs::No, Dialogs::Icon::Information)
        != Dialogs::Yes)
        return;
    LoadInternal(1);
}

void TFTrevanorcomposto_msena::SpeedButton152Click()
{
    if (isBuilding())
        return;
    // The number of lines to mark comes from SpinEdit34. The count label is hidden from its
    // creation until this first use.
    MarkLines(1, SpinEdit34);
    numeros->show();
}

void TFTrevanorcomposto_msena::SaveFirstBox()
{
    if (isBuilding())
        return;
    // Written before the dialog, also when it is then cancelled; a failure stops here.
    try {
        // A LinesFileError ends the save before the dialog of SaveBox opens. The building test
        // above keeps a half-filled box out of the file.
        box(1).saveToFile(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
    } catch (const LinesFileError &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return;
    }
    SaveBox(1);
}
