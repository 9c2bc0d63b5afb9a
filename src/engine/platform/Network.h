#pragma once

namespace quillory {

/// Whether the machine is on some network: any interface that is up, is not the loopback and has an address. No
/// server is asked.
bool HasNetworkInterface();

}  // namespace quillory
