// The Quina combiner's extras on the Jogos page and the "Semi Prontos" tab: box 2's mirror
// hand-off, the arrow from box 2 to box 1, "Marcar linhas" with the arrow that keeps the
// marked games of box 1, and the tutorial video button.
#include "TFTrevanorcomposto_quina.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "OutsideAddresses.h"
#include "Utf8.h"

#include <QBoxLayout>
#include <QStyle>
#include <climits>

namespace {

// conf.ini [ENDERECOS]: the tutorial page of the "Semi Prontos" strategies.
const char *const SemiProntosVideoKey = "VideoSemiProntosQuina";

Controls::SpeedButton *makeButton(const char *name, const QString &caption, QWidget *parent, Controls::Handler h)
{
    auto *b = new Controls::SpeedButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    b->setMinimumWidth(caption.isEmpty() ? 24 : b->fontMetrics().horizontalAdvance(caption) + 16);
    b->setMinimumHeight(24);
    b->setAutoRaise(true);
    b->onClick = std::move(h);
    return b;
}

} // namespace

void TFTrevanorcomposto_quina::buildExtras()
{
    QBoxLayout *row = commandRow();
    auto add = [row](QWidget *w) {
        if (row)
            row->insertWidget(row->count() - 1, w);
    };
    add(makeButton("SpeedButton15", QStringLiteral("Espelhar Jogos"), TabJogos, [this] { SpeedButton15Click(); }));
    // The arrow from box 2 to box 1.
    SpeedButton66->setText(QString());
    SpeedButton66->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    SpeedButton66->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SpeedButton66->setMinimumWidth(24);
    SpeedButton66->setToolTip(QStringLiteral("Clique aqui para mandar os números escolhidos para o outro componente"));
    SpeedButton66->show();

    // "Marcar linhas" of box 1 with its count (no limits) and the arrow that keeps the marks.
    auto *mark = makeButton("SpeedButton132", QStringLiteral("Marcar linhas"), TabJogos, [this] { SpeedButton132Click(); });
    mark->setToolTip(QStringLiteral("Filtrar seus jogos, para dimunir os valores de apostas"));
    add(mark);
    SpinEdit16 = new Controls::SpinEdit(TabJogos);
    SpinEdit16->setObjectName(QStringLiteral("SpinEdit16"));
    SpinEdit16->setMinValue(INT_MIN);
    SpinEdit16->setMaxValue(INT_MAX);
    SpinEdit16->setValue(0);
    SpinEdit16->setMinimumWidth(60);
    add(SpinEdit16);
    auto *keep = makeButton("SpeedButton134", QString(), TabJogos, [this] { SpeedButton134Click(); });
    keep->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    add(keep);

    // The tutorial video of "Semi Prontos": hidden until a preset radio shows it.
    spb_video = makeButton("spb_video", QString(), TabSheet1, [this] { spb_videoClick(); });
    spb_video->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    spb_video->setToolTip(utf8("Veja o Vídeo sobre esta combinação"));
    spb_video->setGeometry(508, 32, 40, 40);
    spb_video->hide();
    // The "Ganhar Sempre" anchor also hides it.
    names().addOperation(QStringLiteral("RadioButton7Click"), [this] {
        AnchorClick(QStringLiteral("Label27"), QStringLiteral("SpinEdit3"));
        spb_video->hide();
    });
}

void TFTrevanorcomposto_quina::SpeedButton134Click()
{
    if (isBuilding())
        return;
    BetListModel &b = box(1);
    if (b.isEmpty())
        return;
    const QList<int> kept = b.selectedRows();
    CompactLines lines;
    for (int r : kept)
        lines.append(b.bytes(r));
    b.setLines(std::move(lines));
    if (!b.isEmpty())
        b.setItemIndex(0);
    GameCountText(1);
}

void TFTrevanorcomposto_quina::spb_videoClick()
{
    OutsideAddresses::openInBrowser(QLatin1String(SemiProntosVideoKey));
}
