#pragma once
#include <memory>

// Whether the machine has an internet connection, asked before the download-links
// window opens from the menu. Tests install a fixed answer.
namespace platform {

class OnlineCheck {
public:
    virtual ~OnlineCheck() = default;
    virtual bool isOnline() = 0;
};

// The system's reachability report when a network-information backend loads;
// otherwise whether any network interface other than loopback is up with an address.
class SystemOnlineCheck : public OnlineCheck {
public:
    bool isOnline() override;
};

class FixedOnlineCheck : public OnlineCheck {
public:
    explicit FixedOnlineCheck(bool online) : online(online) {}
    bool isOnline() override { ++asked; return online; }
    bool online;
    int asked = 0;
};

bool isOnline();
// nullptr puts the system check back.
void installOnlineCheck(std::unique_ptr<OnlineCheck> check);

} // namespace platform
