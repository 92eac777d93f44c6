#pragma once

#include <string>

#include "game/net/on_reply.h"

namespace rozu {

struct Client;

// The ways to sign in, besides Facebook's. Each calls `done` once, with nothing on success.

/// Makes a new guest account and remembers it on the device.
void guest(Client& client, OnDone done);

/// Signs the remembered guest in again.
void relogin(Client& client, OnDone done);

/// The game server knows no partner accounts, so this fails whatever the token.
void VelmLogin(const std::string& token, const OnDone& done);

void reportGuestLogin(Client& client);

}  // namespace rozu
