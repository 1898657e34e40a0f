#pragma once
#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

class QCheckBox;

// "Editar Filtro Apostas": which hit counts stay visible in a workbench's bet table.
// One dialog for the five workbenches, created hidden at start-up; its ticks persist
// from one request to the next.
class TFFiltroApostas : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxPoints = 20;

    explicit TFFiltroApostas(QWidget *parent = nullptr);
    ~TFFiltroApostas() override;

    // Modal. maxPoints is the game's draw size (6, 15, 20, 5): boxes above it are
    // disabled and not read. The result is "nr='TOTAL' or pontos=k ..." for the ticked
    // k ascending, or empty on "Cancelar" or when nothing is ticked.
    void AskPointsFilter(int maxPoints, QString &filter);
    // What "Selecionar" gives for the ticks as they stand.
    QString FilterText(int maxPoints) const;
    QCheckBox *box(int k) const { return m_boxes.value(k); }

private:
    QList<QCheckBox *> m_boxes;
};

extern TFFiltroApostas *FFiltroApostas;

// The hit counts a filter text keeps ("nr='TOTAL' or pontos=4 or pontos=6" -> {4, 6});
// the TOTAL row always stays.
QSet<int> pointsOfFilter(const QString &filter);
