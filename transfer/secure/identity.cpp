/*
 * Loads a key and certificate from a folder, or makes and stores a new pair when the loaded one is
 * unusable. The fingerprint is set last, so it stays empty, and ready() false, whenever no pair
 * could be made and kept.
 */
#include "transfer/secure/identity.h"

#include <fstream>
#include <sstream>

#include "platform/private_file.h"
#include "platform/trace.h"
#include "platform/user_dirs.h"

namespace transfer::secure {

namespace {

// A missing or unreadable file gives an empty string, leaving the decision to the usability check.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

Identity::Identity(const std::string& folder, const std::string& commonName) {
  const std::string keyPath = folder + "/link-key.pem";
  const std::string certificatePath = folder + "/link-certificate.pem";
  tls_.keyPem = ReadWhole(keyPath);
  tls_.certificatePem = ReadWhole(certificatePath);
  if (!platform::TlsIdentityUsable(tls_)) {
    tls_ = {};
    // The order matters: the folder must exist before the files are written, and the first failure
    // skips the rest.
    if (!platform::MakeDirectories(folder, 0700) ||
        !platform::MakeTlsIdentity(commonName, tls_) ||
        !platform::WritePrivateFile(keyPath, tls_.keyPem) ||
        !platform::WritePrivateFile(certificatePath, tls_.certificatePem)) {
      Trace("Secure link: no key pair could be made or kept in " + folder);
      // A pair that was not fully stored is dropped, since the next start could not load the same
      // one.
      tls_ = {};
      return;
    }
    Trace("Secure link: made this computer's key pair in " + folder);
  }
  fingerprint_ = platform::CertificateFingerprint(tls_.certificatePem);
}

}  // namespace transfer::secure
