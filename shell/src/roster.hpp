// A backend's own objects of one kind (a form's controls of a kind, the forms alive), each
// added as it is made and removed as it goes. It is the way back from a peer, or from a
// toolkit's handle, to the backend's own class of that kind, with no cast.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "backend.hpp"

namespace shell::backend {

template <class Kind>
class Roster {
public:
    void add(Kind& member) { members_.push_back(&member); }
    void remove(const Kind& member) { std::erase(members_, &member); }

    // The member that is `peer` (a ControlPeer or a FormPeer); std::logic_error when it is
    // none of them (another form's control, another backend's form).
    template <class Peer>
    Kind& of(const Peer& peer) const
    {
        Kind* member = findIf([&peer](const Kind& m) { return &m == &peer; });
        if (member == nullptr)
            throw std::logic_error("the peer is not one of this roster's");
        return *member;
    }

    // The first member `match` holds for, or nullptr.
    template <class Match>
    Kind* findIf(Match match) const
    {
        const auto found = std::find_if(members_.begin(), members_.end(), [&](const Kind* m) { return match(*m); });
        return found != members_.end() ? *found : nullptr;
    }

    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    std::vector<Kind*> members_;
};

}  // namespace shell::backend
