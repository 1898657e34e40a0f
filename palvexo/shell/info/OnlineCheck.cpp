/*
 * Answers whether the machine is online through one replaceable check shared by the whole process.
 * isOnline() asks the installed check and creates the system one when there is none, on first use
 * or after nullptr was installed.
 */
#include "OnlineCheck.h"
#include <QNetworkInformation>
#include <QNetworkInterface>

namespace platform {

namespace {
std::unique_ptr<OnlineCheck> &installed()
{
    static std::unique_ptr<OnlineCheck> check;
    return check;
}

bool anyInterfaceUp()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        const auto flags = i.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        // An interface that runs without an address does not count.
        if (!i.addressEntries().isEmpty())
            return true;
    }
    return false;
}
} // namespace

bool SystemOnlineCheck::isOnline()
{
    if (QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend()) {
        if (auto *info = QNetworkInformation::instance()) {
            const auto r = info->reachability();
            // Only Unknown falls through to the interface scan; a connection that reaches just the
            // local network or site counts as offline.
            if (r != QNetworkInformation::Reachability::Unknown)
                return r == QNetworkInformation::Reachability::Online;
        }
    }
    return anyInterfaceUp();
}

bool isOnline()
{
    if (!installed())
        installed() = std::make_unique<SystemOnlineCheck>();
    return installed()->isOnline();
}

void installOnlineCheck(std::unique_ptr<OnlineCheck> check)
{
    installed() = std::move(check);
}

} // namespace platform
