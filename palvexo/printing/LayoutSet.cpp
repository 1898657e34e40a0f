/*
 * Builds a window's playslip layouts from its member record, finds them by id and counts the sets
 * alive.
 */
#include "LayoutSet.h"
#include "PlayslipMembers.h"

namespace {
int &live()
{
    static int n = 0;
    return n;
}
} // namespace

LayoutSet::LayoutSet(const PlayslipMember &member, QObject *parent)
    : QObject(parent)
    , m_slip(std::make_unique<PlayslipLayout>(member.slip))
    , m_a4(std::make_unique<PlayslipLayout>(member.a4))
{
    setObjectName(QStringLiteral("LayoutSet"));
    // An empty member.preCut leaves m_preCut null, which layout() has to skip before it asks for
    // an id.
    if (member.preCut)
        m_preCut = std::make_unique<PlayslipLayout>(*member.preCut);
    ++live();
}

LayoutSet::~LayoutSet()
{
    --live();
}

PlayslipLayout *LayoutSet::layout(LayoutId id) const
{
    for (PlayslipLayout *l : {m_slip.get(), m_a4.get(), m_preCut.get()})
        if (l && l->id() == id)
            return l;
    return nullptr;
}

int LayoutSet::liveCount()
{
    return live();
}
