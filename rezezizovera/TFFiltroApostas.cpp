/*
 * Builds a modal dialog with one tick box per hit count from 0 to 20 and turns the ticks into a
 * filter text. AskPointsFilter enables the boxes up to the game's limit, runs the dialog and, on
 * acceptance, has FilterText read them; pointsOfFilter turns such a text back into numbers. The
 * constructor publishes the dialog in FFiltroApostas, which the registrar at the end reuses
 * instead of building a second one.
 */
#include "TFFiltroApostas.h"
#include "CheckWindows.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

TFFiltroApostas *FFiltroApostas = nullptr;

TFFiltroApostas::TFFiltroApostas(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FFiltroApostas"));
    setWindowTitle(QStringLiteral("Editar Filtro Apostas"));
    // A tool window without title-bar buttons: it is left through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral("Marcar as que devem permanecer"));
    auto *grid = new QGridLayout(group);
    for (int k = 0; k <= MaxPoints; ++k) {
        const QString caption = k == 0 ? QStringLiteral("zero ponto")
                              : k == 1 ? QStringLiteral("1 ponto")
                                       : QString::number(k) + QStringLiteral(" pontos");
        auto *c = new QCheckBox(caption);
        c->setObjectName(QStringLiteral("chkFiltro%1").arg(k));
        // Three boxes to a row: k = 7 lands in row 2, column 1, both counted from 0.
        grid->addWidget(c, k / 3, k % 3);
        // Appended in order of k, so a box's index is its hit count; the other methods rely on
        // this.
        m_boxes << c;
    }
    layout->addWidget(group);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("Selecionar"));
    ok->setObjectName(QStringLiteral("btnSelecionar"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"));
    cancel->setObjectName(QStringLiteral("btnCancelar"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint().expandedTo(QSize(330, 0)));
    FFiltroApostas = this;
}

TFFiltroApostas::~TFFiltroApostas()
{
    // A dialog built later may have taken over the pointer, so only its own entry is cleared.
    if (FFiltroApostas == this)
        FFiltroApostas = nullptr;
}

QString TFFiltroApostas::FilterText(int maxPoints) const
{
    QString out;
    for (int k = 0; k <= std::min(maxPoints, int(MaxPoints)); ++k)
        if (m_boxes[k]->isChecked())
            out += QStringLiteral(" or pontos=") + QString::number(k);
    // Each term starts with " or ", so the TOTAL term must come first: ticks 4 and 6 give
    // "nr='TOTAL' or pontos=4 or pontos=6".
    return out.isEmpty() ? out : QStringLiteral("nr='TOTAL'") + out;
}

void TFFiltroApostas::AskPointsFilter(int maxPoints, QString &filter)
{
    // A disabled box keeps its tick for a later game with a higher limit; FilterText skips it by
    // stopping at maxPoints.
    for (int k = 0; k <= MaxPoints; ++k)
        m_boxes[k]->setEnabled(k <= maxPoints);
    // Cleared before the dialog runs, so cancelling returns an empty text, not the caller's old
    // filter.
    filter.clear();
    if (exec() == QDialog::Accepted)
        filter = FilterText(maxPoints);
}

QSet<int> pointsOfFilter(const QString &filter)
{
    // Takes the whole run of digits, so "pontos=14" yields 14; the TOTAL term does not match.
    static const QRegularExpression points(QStringLiteral("pontos=(\\d+)"));
    QSet<int> out;
    for (auto it = points.globalMatch(filter); it.hasNext();)
        out.insert(it.next().captured(1).toInt());
    return out;
}

namespace {
// The dialog as a workbench's "Filtrar" shows it (here without waiting for it).
const CheckWindows::Registrar registerPointsFilter("TFFiltroApostas", [](TFRezezizovera *) -> QWidget * {
    TFFiltroApostas *w = FFiltroApostas ? FFiltroApostas : new TFFiltroApostas;
    w->show();
    return w;
});
} // namespace
