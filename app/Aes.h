#pragma once
// AES-128 in ECB mode for the contact data file: independent 16-byte blocks, no initialisation vector and
// nothing appended to fill the last block. The cipher itself is OpenSSL's; these names are the ones the rest
// of the program uses.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct evp_cipher_ctx_st;

struct AesContext {
    int Nb { 4 };    // block length in 32-bit words
    int Nk { 4 };    // key length in words
    int Nr { 10 };   // rounds
    std::uint8_t key[16] {};

    struct CipherFree {
        void operator()(evp_cipher_ctx_st* ctx) const;
    };
    std::unique_ptr<evp_cipher_ctx_st, CipherFree> decrypt;
    std::unique_ptr<evp_cipher_ctx_st, CipherFree> encrypt;
};

// Prepares the context for AES-128 with the first `keyLength` bytes of `key` (at most 16; the rest is zero).
void AesSetKey(AesContext& context, std::size_t keyLength, const std::uint8_t* key);
void AesDecryptBlock(AesContext& context, const std::uint8_t in[16], std::uint8_t out[16]);
void AesEncryptBlock(AesContext& context, const std::uint8_t in[16], std::uint8_t out[16]);

// Deciphers the whole of `source` into `target` (replaced when it exists), block by block. 1 when every
// byte was deciphered; 0 when a file cannot be opened or written, or the length is not a multiple of 16
// (the target then holds the whole blocks and the last bytes of the source are dropped).
int AesDecryptFile(const std::string& source, const std::string& target, AesContext& context);

// Enciphers `plain`, which must be a multiple of 16 bytes long (otherwise empty comes back). For making
// contact data files: the course build and the tests.
std::string AesEncryptBytes(AesContext& context, const std::string& plain);
