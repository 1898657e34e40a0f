#pragma once
#include "LotofacilPresets.h"
#include "PresetRunner.h"

#include <QObject>
#include <QString>
#include <vector>

class CompositeCombiner;

namespace Groups {

class LotofacilPresets;

// The preset pages "Semi Prontos" and "Palvex das Combinações" of the Lotofácil composite
// combiner, as rows of the one runner, and the window's handlers that sit among them: the
// mirror hand-offs of boxes 2 and 9, "Trabalhar Matrizes", box 3 -> box 2, the result line's
// sort, "Excluir n/m", "copiar" and box 1's recount on entering.
class LotofacilReadyPages : public QObject {
    Q_OBJECT
public:
    LotofacilReadyPages(CompositeCombiner *window, LotofacilPresets *runs);

    // "Palvex das Combinações": one row per matrix size.
    struct MatrixSize {
        const char *radio;
        const char *caption;
        int size;            // Y, the numbers of one matrix
        bool asksMatrices;   // SpinEdit11 shown (else hidden, one matrix)
        int kept;            // K put into SpinEdit41
        const char *button;
        const char *buttonCaption;
        int pattern;         // 1: new matrix per pass, into box 2; 2: one matrix; 3: then the matrix pass
        int perGame;         // D of the listing pass
        int listed;          // games listed per matrix
        int sendBox;
    };
    static const std::vector<MatrixSize> &matrixSizes();
    static const PresetPage &semiProntos();
    static const PresetPage &palvex();
    static const PresetRow &rowOf(const MatrixSize &size);
    // The conf.ini key ([ENDERECOS]) of the video of a "Semi Prontos" radio; "" for none.
    static QString videoKey(const QString &radio);

    // Anchors.
    void RadioButton2Click();
    void RadioButton14Click();
    void spb_videoClick();
    // A size radio's set-up; its run (refused before anything changes when box 2 would
    // pass the list limit).
    void MatrixSizeSetUp(const MatrixSize &size);
    void MatrixSizeRun(const MatrixSize &size);
    // The games a pattern-1 run adds to box 2 (R x K, K at most the listed games); 0 for
    // the other patterns.
    qint64 plannedLines(const MatrixSize &size) const;

    void SpeedButton41Click();   // mirror hand-off of box 2
    void SpeedButton35Click();   // mirror hand-off of box 9
    void MatrixPass();           // "Trabalhar Matrizes" (SpeedButton85)
    void SpeedButton40Click();   // selected lines of box 3 to box 2, box 2 sorted once
    void edt_resultadoEnter();
    void SpeedButton159Click();  // "Excluir n/m" of box 1
    void SpeedButton178Click();  // of box 2
    void CopyCurrentLine(int box);   // "copiar" (copiar2: box 1, copiar1: box 2)
    void ListBoxJogosEnter();

private:
    void buildSemiProntos();
    void buildPalvex();
    void buildHandlers();
    void showConfig(bool on) { LotofacilPresets::showConfig(*m_w, on); }
    bool eventFilter(QObject *watched, QEvent *e) override;

    CompositeCombiner *m_w;
    LotofacilPresets *m_runs;
};

LotofacilReadyPages *installLotofacilReadyPages(CompositeCombiner *window, LotofacilPresets *runs);

} // namespace Groups
