#pragma once
// This copy's key pair and self-signed certificate for the secure link: made on first use and
// kept in the data folder as link-key.pem and link-certificate.pem, both owner-only (0600), in a
// folder only its owner can enter (0700). A pair that cannot be read back is made anew.
#include <string>

#include "platform/tls.h"

namespace transfer::secure {

class Identity {
 public:
  // Loads the pair below `folder`, or makes and keeps one named `commonName`.
  Identity(const std::string& folder, const std::string& commonName);

  bool ready() const { return !fingerprint_.empty(); }
  const platform::TlsIdentity& tls() const { return tls_; }
  // SHA-256 of the certificate (DER), 64 hex digits.
  const std::string& fingerprint() const { return fingerprint_; }

 private:
  platform::TlsIdentity tls_;
  std::string fingerprint_;
};

}  // namespace transfer::secure
