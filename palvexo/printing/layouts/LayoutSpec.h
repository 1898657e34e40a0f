#pragma once
#include "Games.h"

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

// The playslip and sheet layouts as data: paper, band, bets per page and every
// element with its place in layout pixels from the band's top-left corner.

enum class LayoutId : int {
    // official playslips
    LotofacilSlip,          // Tqr_impri_lotofacil_2
    IndependenciaSlip,      // Tqr_impri_lotofacil_independencia
    QuinaSlip,              // Tqr_impri_quina2
    SaoJoaoSlip,            // Tqr_impri_quina
    MegaSenaSlip,           // Tqr_impri_megasena
    DuplaSenaSlip,          // Tqr_impri_duplasenacc
    LotomaniaSlip,          // Tqr_impri_lotomania
    // sheets
    LotofacilA4,            // TQR_impressao_A4_2
    LotofacilPreCut,        // TQR_impressao_A4_3
    IndependenciaA4,        // TQR_impressao_A4_independencia
    IndependenciaPreCut,    // TQR_impressao_A4_4_independencia
    QuinaA4,                // TQR_impressao2_A4_quina
    QuinaPreCut,            // TQR_impressao2_A42_quina
    SaoJoaoA4,              // TQR_impressao_A4_quina
    MegaSenaA4,             // TQR_impressao_A4_msena
    MegaSenaPreCut,         // TQR_impressao2_A42_msena
    DuplaSenaA4,            // TQR_impressao_A4_dplsena
    DuplaSenaPreCut,        // TQR_impressao_A43ds
    LotomaniaA4,            // TQR_impressao_A4_lotomania
    LotomaniaPreCut,        // TQR_impressao_A42_lotomania
};
inline constexpr int LayoutCount = 20;

// The game as the playslips know it: the two Lotofácil playslips and the two Quina
// playslips differ.
enum class SlipGame { Lotofacil, Independencia, Quina, SaoJoao, MegaSena, DuplaSena, Lotomania };

// The option groups a painter marks; PrintOptions holds the choice of each.
enum class OptionRole { Teimosinha, NumbersPerBet, QuotaTens, QuotaUnits, QuotaHundred, Mirror };

// How the bet label reads.
enum class BetLabelStyle {
    Numbered,    // "4 - 01 02 ..."
    DuplaSena,   // "cartão - 3 - - 04 11 ..."
    TextAlone,   // the bet's text alone
};

struct ElementSpec {
    enum class Kind {
        Cell,        // number box: filled rectangle, no outline, white until marked
        Mark,        // option box: likewise
        Mirror,      // Lotomania's official mirror box: black, printed when enabled
        EdgeMark,    // solid black
        Outline,     // playslip outline: 1 px black, white inside
        CutLine,     // cut guide or tick: solid black
        NameLabel,
        BetLabel,
        Caption,     // fixed text
        SiteCaption, // the maker's web address
        Picture,     // blank picture
    };
    Kind kind = Kind::Cell;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text;            // captions
    QString fontFamily;      // labels and captions; empty: Arial
    double pointSize = 10;
    bool bold = false;
    bool enabled = true;
    bool autoSize = false;   // captions take the size of their text
    bool stretch = false;    // bet labels that grow downward with their text
    bool greyBackground = false;
    int slot = 0;            // cells and bet labels: the bet slot (1..K); marks, names: the playslip (1..S)
    int number = -1;         // cells: the number
};

struct OptionMarkSpec {
    int value = 0;           // the choice that marks it
    QString baseName;        // the mark of playslip s is baseName + s
};

struct OptionGroupSpec {
    OptionRole role;
    QList<OptionMarkSpec> marks;
};

struct LayoutSpec {
    LayoutId id;
    QString className;
    SlipGame game;
    bool official = false;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10};   // millimetres: left, top, right, bottom
    bool marginsInTenths = false;         // the job's margin settings are tenths of a millimetre
    int bandHeight = 0;
    int bandWidth = 718;
    bool forceNewPage = true;
    int betsPerRecord = 0;                // K
    int slips = 1;                        // S
    int betsPerSlip = 0;                  // b
    int firstNumber = 1;
    int lastNumber = 25;
    bool runningNumber = true;
    BetLabelStyle labelStyle = BetLabelStyle::Numbered;
    bool extraJogoField = false;          // the print table also has the field "jogo"
    QList<ElementSpec> elements;          // in print order
    QList<OptionGroupSpec> groups;

    const ElementSpec *find(const QString &name) const;   // any letter case
};

namespace Layouts {

const LayoutSpec &spec(LayoutId id);
QList<LayoutId> all();
QString className(LayoutId id);
// By class name, in any letter case; false when there is none.
bool byClassName(const QString &className, LayoutId *id);

// Numbers the game's playslip has a cell for.
int firstNumber(SlipGame game);
int lastNumber(SlipGame game);

} // namespace Layouts
