#pragma once
#include "PlayslipLayout.h"

#include <QObject>
#include <memory>

struct PlayslipMember;

// The layouts of one print setup window: its official playslip, A4 sheet and (but
// São João) pre-cut sheet, made with the window at their stored positions and freed
// with it. The calibration moves their elements; the jobs print them.
class LayoutSet : public QObject {
    Q_OBJECT
public:
    LayoutSet(const PlayslipMember &member, QObject *parent);
    ~LayoutSet() override;

    PlayslipLayout &slip() const { return *m_slip; }
    PlayslipLayout &a4() const { return *m_a4; }
    PlayslipLayout *preCut() const { return m_preCut.get(); }
    // The layout of that class, nullptr when the set has none.
    PlayslipLayout *layout(LayoutId id) const;
    // Sets alive now, in tests.
    static int liveCount();

private:
    std::unique_ptr<PlayslipLayout> m_slip;
    std::unique_ptr<PlayslipLayout> m_a4;
    std::unique_ptr<PlayslipLayout> m_preCut;
};
