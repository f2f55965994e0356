#pragma once
// The secure link between two copies of this program, as the engine's objects share it: this
// copy's identity (key pair and self-signed certificate, made on first use and kept owner-only
// in the data folder), the trust store, the addresses found to speak only the plain protocol in
// this run, and the "secure peers only" setting.
//
// A Receiver or Send given a SecureLink offers the link to its peer and takes it when offered;
// one given none speaks the plain protocol exactly as before. One SecureLink serves every
// receiver and send of the program and is thread-safe.
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "transfer/secure/trust_store.h"

namespace transfer::secure {

class Identity;  // transfer/secure/identity.h

struct LinkOptions {
  // Where the key, the certificate and the trust store are kept; empty: TrustStore::DefaultFolder().
  std::string folder;
  // How this copy names itself to a peer during pairing (UTF-8); empty: the host name.
  std::string ownName;
  // Refuse peers that speak only the plain protocol, in both directions.
  bool secureOnly = false;
  // Receive only from paired peers (and plain peers not at all): "receive --trusted-only". A
  // pairing request is still taken, so that a peer can become trusted.
  bool pairedOnly = false;
};

class SecureLink {
 public:
  // Loads or makes the identity; Ready() tells whether that worked.
  explicit SecureLink(LinkOptions options = {});
  ~SecureLink();

  bool Ready() const;
  // SHA-256 of this copy's certificate, 64 hex digits.
  std::string Fingerprint() const;
  const std::string& ownName() const { return options_.ownName; }
  TrustStore& trust() { return trust_; }

  bool secureOnly() const;
  void SetSecureOnly(bool on);
  bool pairedOnly() const;
  void SetPairedOnly(bool on);

  // The plain-peer memory of this run: an address that did not answer the offer is not waited
  // for again.
  bool KnownPlain(const std::string& address) const;
  void NotePlain(const std::string& address);

  const Identity& identity() const { return *identity_; }

 private:
  LinkOptions options_;
  std::unique_ptr<Identity> identity_;
  TrustStore trust_;
  mutable std::mutex mutex_;
  std::set<std::string> plain_;
};

// The six-digit code both ends show on pairing: the first 8 bytes of SHA-256 over the two
// certificate fingerprints (hex, the smaller first, joined by ":"), as a big-endian number
// modulo 1,000,000, written with leading zeros.
std::string PairingCode(const std::string& fingerprintA, const std::string& fingerprintB);

}  // namespace transfer::secure
