/*
 * Holds what connections share about the secure link: settled options, this copy's identity, the
 * trust store and the addresses noted as plain. The two switches and the plain set change at run
 * time and are accessed under mutex_; the folder and own name are fixed during construction.
 * PairingCode stands apart and depends only on its two fingerprints.
 */
#include "transfer/secure/link.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "platform/tls.h"
#include "transfer/secure/identity.h"

namespace transfer::secure {

namespace {

std::string HostName() {
  char name[256] = {};
  // One byte less than the array is offered, so the zeroed last byte ends the name even if it is
  // cut.
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "Halcyonparcels";
  return name;
}

LinkOptions Settled(LinkOptions options) {
  if (options.folder.empty()) options.folder = TrustStore::DefaultFolder();
  if (options.ownName.empty()) options.ownName = HostName();
  return options;
}

}  // namespace

// Members are built in declaration order, options_ first, so the identity and the trust store both
// see the folder after its default is filled in. Moving options_ down in the class would break
// this.
SecureLink::SecureLink(LinkOptions options)
    : options_(Settled(std::move(options))),
      identity_(std::make_unique<Identity>(options_.folder, options_.ownName)),
      trust_(options_.folder) {}

// Defined here because unique_ptr needs the complete Identity type to delete it, and the header
// only declares it.
SecureLink::~SecureLink() = default;

bool SecureLink::Ready() const { return identity_->ready(); }
std::string SecureLink::Fingerprint() const { return identity_->fingerprint(); }

bool SecureLink::secureOnly() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return options_.secureOnly;
}
void SecureLink::SetSecureOnly(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  options_.secureOnly = on;
}
bool SecureLink::pairedOnly() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return options_.pairedOnly;
}
void SecureLink::SetPairedOnly(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  options_.pairedOnly = on;
}

bool SecureLink::KnownPlain(const std::string& address) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return plain_.count(address) > 0;
}
void SecureLink::NotePlain(const std::string& address) {
  std::lock_guard<std::mutex> lock(mutex_);
  plain_.insert(address);
}

std::string PairingCode(const std::string& fingerprintA, const std::string& fingerprintB) {
  // Sorting makes the code the same at both ends, whichever fingerprint each passes first.
  const bool aFirst = fingerprintA < fingerprintB;
  const std::string joined = aFirst ? fingerprintA + ":" + fingerprintB
                                    : fingerprintB + ":" + fingerprintA;
  const std::string digest = platform::Sha256(joined);
  std::uint64_t number = 0;
  // The cast keeps bytes of 0x80 and above from being sign-extended over the bits already
  // gathered.
  for (int i = 0; i < 8; ++i) number = (number << 8) | static_cast<unsigned char>(digest[i]);
  char code[8];
  // A number ending in 1234567 gives "234567", and a remainder of 42 gives "000042".
  std::snprintf(code, sizeof code, "%06u", static_cast<unsigned>(number % 1000000));
  return code;
}

}  // namespace transfer::secure
