#include "platform/tls.h"

#include "platform/socket_reader.h"
#include "platform/socket_writer.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace platform {

namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Context = std::unique_ptr<SSL_CTX, Deleter<SSL_CTX, SSL_CTX_free>>;
using Ssl = std::unique_ptr<SSL, Deleter<SSL, SSL_free>>;

std::string Hex(const unsigned char* bytes, std::size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

std::string LibraryError() {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "TLS library error";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

Key ReadKey(const std::string& pem) {
  Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  return Key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

Cert ReadCertificate(const std::string& pem) {
  Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  return Cert(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

std::string FingerprintOf(X509* certificate) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!certificate || X509_digest(certificate, EVP_sha256(), digest, &size) != 1) return {};
  return Hex(digest, size);
}

template <typename Write>
std::string ToPem(Write write) {
  Bio bio(BIO_new(BIO_s_mem()));
  if (!bio || !write(bio.get())) return {};
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

// A send into a connection the peer has reset raises SIGPIPE, and the library writes with
// write(2): while this end writes the signal is held back, and one it raised is taken out again.
class HoldBrokenPipe {
 public:
  HoldBrokenPipe() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, &old_);
    sigset_t pending;
    sigpending(&pending);
    before_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~HoldBrokenPipe() {
    sigset_t pending;
    sigpending(&pending);
    if (!before_ && sigismember(&pending, SIGPIPE) == 1) {
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, SIGPIPE);
      const timespec none{0, 0};
      sigtimedwait(&set, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }

 private:
  sigset_t old_{};
  bool before_ = false;
};

// The write side of a session without kTLS: records gather in large buffers that a thread of
// their own writes (platform/socket_writer.h), so that encrypting the next records and the
// kernel's sending of the last ones run side by side. A flush hands over what is gathered; it
// does not wait for the write.
int QueuedWrite(BIO* bio, const char* data, std::size_t size, std::size_t* written) {
  BIO_clear_retry_flags(bio);
  if (!static_cast<SocketWriter*>(BIO_get_data(bio))->Append(data, size)) return 0;
  *written = size;
  return 1;
}
long QueuedControl(BIO* bio, int command, long, void*) {
  if (command == BIO_CTRL_FLUSH) return static_cast<SocketWriter*>(BIO_get_data(bio))->Push();
  return 0;
}
BIO_METHOD* QueuedWriteMethod() {
  static BIO_METHOD* const method = [] {
    BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "queued socket write");
    if (m) {
      BIO_meth_set_write_ex(m, QueuedWrite);
      BIO_meth_set_ctrl(m, QueuedControl);
    }
    return m;
  }();
  return method;
}

// The read side of a receiving session without kTLS: a thread of its own reads the socket
// ahead (platform/socket_reader.h), so that the kernel's copying out of the socket runs beside
// the decrypting of what came before.
int AheadRead(BIO* bio, char* data, std::size_t size, std::size_t* read) {
  BIO_clear_retry_flags(bio);
  const ssize_t got = static_cast<SocketReader*>(BIO_get_data(bio))->Read(data, size);
  if (got <= 0) return 0;
  *read = static_cast<std::size_t>(got);
  return 1;
}
long AheadControl(BIO*, int, long, void*) { return 0; }
BIO_METHOD* AheadReadMethod() {
  static BIO_METHOD* const method = [] {
    BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "socket read ahead");
    if (m) {
      BIO_meth_set_read_ex(m, AheadRead);
      BIO_meth_set_ctrl(m, AheadControl);
    }
    return m;
  }();
  return method;
}

class OpenSslSession : public TlsSession {
 public:
  OpenSslSession(Context context, Ssl ssl, std::unique_ptr<SocketReader> reader,
                 std::unique_ptr<SocketWriter> writer)
      : context_(std::move(context)), reader_(std::move(reader)), writer_(std::move(writer)),
        ssl_(std::move(ssl)) {}

  std::string PeerFingerprint() const override {
    Cert peer(SSL_get1_peer_certificate(ssl_.get()));
    return FingerprintOf(peer.get());
  }
  bool KernelSend() const override { return BIO_get_ktls_send(SSL_get_wbio(ssl_.get())) == 1; }

  ssize_t Read(char* buffer, std::size_t max) override {
    // A read writes too: an alert when the record layer fails, a reply to a key update.
    const std::optional<HoldBrokenPipe> hold = Hold();
    for (;;) {
      std::size_t got = 0;
      if (SSL_read_ex(ssl_.get(), buffer, max, &got) == 1) return static_cast<ssize_t>(got);
      const int error = SSL_get_error(ssl_.get(), 0);
      if (error == SSL_ERROR_SYSCALL && errno == EINTR) continue;
      ERR_clear_error();
      return error == SSL_ERROR_ZERO_RETURN ? 0 : -1;
    }
  }
  bool Pending() const override { return SSL_pending(ssl_.get()) > 0; }
  int ReadableFd() const override {
    return reader_ && reader_->ReadableFd() >= 0 ? reader_->ReadableFd() : SSL_get_fd(ssl_.get());
  }
  bool Buffered() const override {
    return SSL_has_pending(ssl_.get()) == 1 || (reader_ && reader_->Buffered());
  }

  bool Write(const char* data, std::size_t size) override {
    const std::optional<HoldBrokenPipe> hold = Hold();
    std::size_t done = 0;
    while (done < size) {
      std::size_t wrote = 0;
      if (SSL_write_ex(ssl_.get(), data + done, size - done, &wrote) != 1) {
        ERR_clear_error();
        return false;
      }
      done += wrote;
    }
    // What the records gathered goes out before the caller may wait for an answer.
    if (BIO_flush(SSL_get_wbio(ssl_.get())) != 1) {
      ERR_clear_error();
      return false;
    }
    return true;
  }

  void Close() override {
    const std::optional<HoldBrokenPipe> hold = Hold();
    SSL_shutdown(ssl_.get());
    BIO_flush(SSL_get_wbio(ssl_.get()));
    // The caller may shut the connection down next: everything, the close alert last, is out.
    if (writer_) writer_->Drain();
    // Nothing is read after the close: the socket is the caller's again, to wait for the peer's.
    if (reader_) reader_->Stop();
    ERR_clear_error();
  }

 private:
  // Writes to the socket itself (the library's, or the kernel's records) can raise SIGPIPE;
  // the queued writer's cannot.
  std::optional<HoldBrokenPipe> Hold() const {
    std::optional<HoldBrokenPipe> hold;
    if (!writer_) hold.emplace();
    return hold;
  }

  Context context_;
  // Before the session, which reads and writes through them: they go after it.
  std::unique_ptr<SocketReader> reader_;
  std::unique_ptr<SocketWriter> writer_;
  Ssl ssl_;
};

// The peer's certificate is self-signed and no authority vouches for it: this end pins it by
// its fingerprint after the handshake. The handshake itself still proves that the peer holds
// the certificate's key.
int AcceptAnyCertificate(int, X509_STORE_CTX*) { return 1; }

}  // namespace

bool MakeTlsIdentity(const std::string& commonName, TlsIdentity& identity) {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  if (!key) return false;
  Cert cert(X509_new());
  if (!cert) return false;
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  if (RAND_bytes(serial, sizeof serial) != 1) return false;
  serial[0] &= 0x7f;
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
  BN_free(number);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24 * 3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 100L * 365 * 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  const std::string cn = commonName.empty() ? std::string("Halcyonparcels") : commonName;
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(cn.data()),
                             static_cast<int>(std::min<std::size_t>(cn.size(), 64)), -1, 0);
  X509_set_issuer_name(cert.get(), name);
  // Ed25519 signs without a separate digest.
  if (X509_sign(cert.get(), key.get(), nullptr) <= 0) return false;
  identity.keyPem = ToPem([&](BIO* bio) {
    return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  });
  identity.certificatePem =
      ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()) == 1; });
  return !identity.keyPem.empty() && !identity.certificatePem.empty();
}

bool TlsIdentityUsable(const TlsIdentity& identity) {
  const Key key = ReadKey(identity.keyPem);
  const Cert cert = ReadCertificate(identity.certificatePem);
  const bool usable = key && cert && X509_check_private_key(cert.get(), key.get()) == 1;
  ERR_clear_error();
  return usable;
}

std::string CertificateFingerprint(const std::string& certificatePem) {
  const Cert cert = ReadCertificate(certificatePem);
  ERR_clear_error();
  return FingerprintOf(cert.get());
}

std::string Sha256(std::string_view bytes) {
  unsigned char digest[32];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
  return std::string(reinterpret_cast<const char*>(digest), size);
}

bool KernelTlsAvailable() {
  std::ifstream list("/proc/sys/net/ipv4/tcp_available_ulp");
  std::string word;
  while (list >> word)
    if (word == "tls") return true;
  return false;
}

std::unique_ptr<TlsSession> TlsSession::Handshake(int socket, Role role,
                                                  const TlsIdentity& identity, bool kernelTls,
                                                  std::string* error) {
  const auto fail = [&](const std::string& why) -> std::unique_ptr<TlsSession> {
    if (error) *error = why;
    ERR_clear_error();
    return nullptr;
  };
  Context context(SSL_CTX_new(role == Role::kClient ? TLS_client_method() : TLS_server_method()));
  if (!context) return fail(LibraryError());
  SSL_CTX_set_min_proto_version(context.get(), TLS1_3_VERSION);
  SSL_CTX_set_max_proto_version(context.get(), TLS1_3_VERSION);
  // Each connection is its own session: no tickets, which would also arrive as records the
  // client must read before its first message.
  SSL_CTX_set_num_tickets(context.get(), 0);
  // AES-128-GCM first: with the CPU's AES instructions the fastest of the three, and the one
  // kernel TLS offloads most widely.
  SSL_CTX_set_ciphersuites(context.get(),
                           "TLS_AES_128_GCM_SHA256:TLS_CHACHA20_POLY1305_SHA256:"
                           "TLS_AES_256_GCM_SHA384");
  SSL_CTX_set_session_cache_mode(context.get(), SSL_SESS_CACHE_OFF);
  // Records are taken from the socket in large reads rather than a header and a body each.
  // Nothing but TLS follows the handshake on the connection, so reading ahead takes nothing
  // that belongs to anybody else.
  SSL_CTX_set_read_ahead(context.get(), 1);
  SSL_CTX_set_default_read_buffer_len(context.get(), 64 * 1024);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT,
                     AcceptAnyCertificate);
  if (kernelTls && KernelTlsAvailable()) SSL_CTX_set_options(context.get(), SSL_OP_ENABLE_KTLS);
  const Key key = ReadKey(identity.keyPem);
  const Cert cert = ReadCertificate(identity.certificatePem);
  if (!key || !cert || SSL_CTX_use_certificate(context.get(), cert.get()) != 1 ||
      SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1)
    return fail("this computer's certificate cannot be used: " + LibraryError());
  Ssl ssl(SSL_new(context.get()));
  if (!ssl || SSL_set_fd(ssl.get(), socket) != 1) return fail(LibraryError());
  // The receiving end reads ahead on a thread (AheadRead) unless the kernel may take the records
  // over, which needs the library's own socket BIO.
  std::unique_ptr<SocketReader> reader;
  if (role == Role::kServer && !(kernelTls && KernelTlsAvailable()) && AheadReadMethod()) {
    BIO* ahead = BIO_new(AheadReadMethod());
    if (ahead) {
      reader = std::make_unique<SocketReader>(socket);
      BIO_set_data(ahead, reader.get());
      BIO_set_init(ahead, 1);
      // The write side keeps the socket's BIO (and its own reference to it).
      SSL_set0_rbio(ssl.get(), ahead);
    }
  }
  const HoldBrokenPipe hold;
  const int done = role == Role::kClient ? SSL_connect(ssl.get()) : SSL_accept(ssl.get());
  if (done != 1) {
    const int code = SSL_get_error(ssl.get(), done);
    if (code == SSL_ERROR_SYSCALL || code == SSL_ERROR_ZERO_RETURN)
      return fail("the connection ended during the TLS handshake");
    return fail("TLS handshake failed: " + LibraryError());
  }
  // The library writes each record of at most 16 KiB with a write(2) of its own, and on a fast
  // link those calls, each pushing a segment train through TCP, cost more than the cipher.
  // Records gather in large buffers instead, which a thread of their own writes (QueuedWrite).
  // With kTLS the kernel makes the records and none of this applies.
  std::unique_ptr<SocketWriter> writer;
  if (BIO_get_ktls_send(SSL_get_wbio(ssl.get())) != 1 && QueuedWriteMethod()) {
    BIO* queued = BIO_new(QueuedWriteMethod());
    if (queued) {
      writer = std::make_unique<SocketWriter>(socket);
      BIO_set_data(queued, writer.get());
      BIO_set_init(queued, 1);
      // The read side keeps the socket's BIO (and its own reference to it).
      SSL_set0_wbio(ssl.get(), queued);
    }
  }
  return std::make_unique<OpenSslSession>(std::move(context), std::move(ssl), std::move(reader),
                                          std::move(writer));
}

}  // namespace platform
