#pragma once
// TLS 1.3 on a connected TCP socket, behind a small interface so that nothing above this layer
// sees the library (OpenSSL 3). Both ends present a self-signed certificate; the library checks
// that the peer holds the key of the certificate it showed, and the caller decides whether it
// trusts that certificate by its fingerprint. Where the kernel offers TLS offload (kTLS) the
// record layer moves into the kernel after the handshake and file bodies go by sendfile;
// elsewhere the same bytes are made in user space.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A key pair and its self-signed certificate, both in PEM.
struct TlsIdentity {
  std::string keyPem;
  std::string certificatePem;
};

// Makes an Ed25519 key and a self-signed certificate for it (valid for 100 years) naming
// `commonName`. False when the library fails.
bool MakeTlsIdentity(const std::string& commonName, TlsIdentity& identity);
// Whether the PEM texts hold a key and a certificate for it.
bool TlsIdentityUsable(const TlsIdentity& identity);
// SHA-256 of the certificate's DER form, 64 lower-case hex digits; empty when it is no
// certificate.
std::string CertificateFingerprint(const std::string& certificatePem);
// SHA-256 of `bytes`, 32 raw bytes.
std::string Sha256(std::string_view bytes);

// Whether the running kernel offers the TLS upper-layer protocol (/proc/sys/net/ipv4/
// tcp_available_ulp lists "tls").
bool KernelTlsAvailable();

class TlsSession {
 public:
  enum class Role { kClient, kServer };
  // Runs the handshake on the blocking `socket` (not owned), TLS 1.3 only, with this end's
  // identity. Null on failure, with the reason in *error when given. `kernelTls` asks for kTLS
  // where the kernel and library can; the session says whether it came.
  static std::unique_ptr<TlsSession> Handshake(int socket, Role role, const TlsIdentity& identity,
                                               bool kernelTls, std::string* error = nullptr);
  virtual ~TlsSession() = default;

  // The fingerprint (CertificateFingerprint) of the certificate the peer showed.
  virtual std::string PeerFingerprint() const = 0;
  // kTLS carries the records this end sends.
  virtual bool KernelSend() const = 0;

  // Up to `max` bytes: the number (> 0), 0 when the peer closed, negative on error.
  virtual ssize_t Read(char* buffer, std::size_t max) = 0;
  // Whether records already decrypted wait to be read, so that Read will not block.
  virtual bool Pending() const = 0;
  // Whether the session holds bytes from the socket that Read has not given out yet, decrypted
  // or not (the library reads ahead): a wait for the socket to become readable would not see
  // them. Read may still block for the rest of a record.
  virtual bool Buffered() const = 0;
  // A descriptor to poll for input: readable when Read may find bytes that came from the peer
  // without waiting for more (the socket, or where the session reads ahead on a thread of its
  // own, a descriptor of that thread's).
  virtual int ReadableFd() const = 0;
  // Writes all `size` bytes; false when the connection failed.
  virtual bool Write(const char* data, std::size_t size) = 0;
  // Sends the close alert; the socket stays open for the caller to close.
  virtual void Close() = 0;
};

}  // namespace platform
