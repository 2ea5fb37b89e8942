/*
 * Enciphers and deciphers whole 16-byte blocks with AES-128 through OpenSSL. AesSetKey must come
 * first: it builds one cipher context for each direction, and the block, file and string functions
 * then reuse them. Blocks do not depend on each other in ECB mode, so one context can serve any
 * number of calls without being set up again. Failures inside a block do not surface as errors but
 * as zero bytes.
 */
#include "Aes.h"

#include "OwnedFile.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::size_t kBlock = 16;

// Gives a null pointer when OpenSSL cannot make or initialise the context; runBlock accepts that.
// The key must have 16 readable bytes, as AES-128 takes no length.
std::unique_ptr<evp_cipher_ctx_st, AesContext::CipherFree> makeCipher(const std::uint8_t* key, bool decrypt)
{
    std::unique_ptr<evp_cipher_ctx_st, AesContext::CipherFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return ctx;
    const int ok = decrypt ? EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key, nullptr)
                           : EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key, nullptr);
    // Padding must be off for both directions: with it on, EVP_DecryptUpdate holds back a full
    // block until the final call, which is never made here, and runBlock would see 0 bytes written
    // instead of 16.
    if (ok != 1)
        ctx.reset();
    else
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0);   // whole blocks only, nothing appended
    return ctx;
}

// One block through a prepared cipher; a context that could not be prepared gives zero bytes, never the
// input back.
void runBlock(evp_cipher_ctx_st* ctx, bool decrypt, const std::uint8_t in[16], std::uint8_t out[16])
{
    int written = 0;
    const int ok = ctx ? (decrypt ? EVP_DecryptUpdate(ctx, out, &written, in, int(kBlock))
                                  : EVP_EncryptUpdate(ctx, out, &written, in, int(kBlock)))
                       : 0;
    if (ok != 1 || written != int(kBlock))
        std::fill(out, out + kBlock, std::uint8_t(0));
}

}  // namespace

void AesContext::CipherFree::operator()(evp_cipher_ctx_st* ctx) const
{
    EVP_CIPHER_CTX_free(ctx);
}

void AesSetKey(AesContext& context, std::size_t keyLength, const std::uint8_t* key)
{
    context.Nb = 4;
    context.Nk = 4;
    context.Nr = 10;
    // The old key is wiped before the copy, so a shorter key is followed by zeros and not by
    // leftovers. For the same reason `key` must not point into this context.
    std::fill(std::begin(context.key), std::end(context.key), std::uint8_t(0));
    std::copy_n(key, std::min(keyLength, sizeof context.key), context.key);
    // Both ciphers are made from the stored, filled-up key, not from the caller's bytes, which may
    // be fewer than 16.
    context.decrypt = makeCipher(context.key, true);
    context.encrypt = makeCipher(context.key, false);
}

void AesDecryptBlock(AesContext& context, const std::uint8_t in[16], std::uint8_t out[16])
{
    runBlock(context.decrypt.get(), true, in, out);
}

void AesEncryptBlock(AesContext& context, const std::uint8_t in[16], std::uint8_t out[16])
{
    runBlock(context.encrypt.get(), false, in, out);
}

int AesDecryptFile(const std::string& source, const std::string& target, AesContext& context)
{
    paths::OwnedFile in(std::fopen(source.c_str(), "rb"));
    if (!in)
        return 0;
    // The source is opened and measured before the target is opened, since "wb" empties an
    // existing target at once; a missing source leaves it untouched.
    if (std::fseek(in.get(), 0, SEEK_END) != 0)
        return 0;
    const long length = std::ftell(in.get());
    if (length < 0 || std::fseek(in.get(), 0, SEEK_SET) != 0)
        return 0;
    paths::OwnedFile out(std::fopen(target.c_str(), "wb"));
    if (!out)
        return 0;
    const long blocks = length / long(kBlock);
    std::uint8_t cipher[kBlock];
    std::uint8_t plain[kBlock];
    for (long i = 0; i < blocks; ++i) {
        if (std::fread(cipher, 1, kBlock, in.get()) != kBlock)
            return 0;
        AesDecryptBlock(context, cipher, plain);
        if (std::fwrite(plain, 1, kBlock, out.get()) != kBlock)
            return 0;
    }
    // Buffered bytes may fail to reach the disk only now, so the flush is checked before success
    // is reported.
    if (std::fflush(out.get()) != 0)
        return 0;
    // A source of 40 bytes gives 2 blocks, 32 bytes written and a result of 0. An empty source
    // gives an empty target and 1.
    return length % long(kBlock) == 0 ? 1 : 0;
}

std::string AesEncryptBytes(AesContext& context, const std::string& plain)
{
    // Empty input passes this check and also gives an empty string, so the result alone does not
    // tell it from a refused length.
    if (plain.size() % kBlock != 0)
        return {};
    std::string cipher(plain.size(), '\0');
    for (std::size_t i = 0; i < plain.size(); i += kBlock)
        AesEncryptBlock(context, reinterpret_cast<const std::uint8_t*>(plain.data() + i),
                        reinterpret_cast<std::uint8_t*>(cipher.data() + i));
    return cipher;
}
