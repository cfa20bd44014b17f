#include "presentation/error_text.h"

#include "domain/errors.h"

#include <cerrno>
#include <system_error>

namespace rolvane {

namespace {

void eraseFirst(std::string& text, std::string_view part) {
    const auto at = text.find(part);
    if (at != std::string::npos) {
        text.erase(at, part.size());
    }
}

// What a failure of the file system means for the user and what to do, by its error number.
const char* fileExplanation(const std::system_error& failure) {
    if (failure.code().category() != std::generic_category() &&
        failure.code().category() != std::system_category()) {
        return nullptr;
    }
    switch (failure.code().value()) {
    case ENOENT:
    case ENOTDIR:
        return "保存先のフォルダーが見つかりません。フォルダーを確認してください。";
    case EACCES:
    case EPERM:
    case EROFS:
        return "保存先に書き込めません。書き込みできるフォルダーを選んでください。";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kDiskFullExplanation;
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
        return "同じ名前のファイルを書き換えられません。ほかのプログラムで使用中でないか確認してください。";
    default:
        return nullptr;
    }
}

const char* explanation(const std::exception& failure, FailureExplanation explainStore) {
    if (const char* sentence = explainStore ? explainStore(failure) : nullptr) {
        return sentence;
    }
    if (const auto* file = dynamic_cast<const std::system_error*>(&failure)) {
        return fileExplanation(*file);
    }
    return nullptr;
}

std::string ownText(const std::exception& failure, FailureExplanation explainStore) {
    // A refusal's message is the sentence the user reads.
    if (dynamic_cast<const StateError*>(&failure)) {
        return failure.what();
    }
    if (dynamic_cast<const FormatError*>(&failure)) {
        return errorText(std::string("FormatException: ") + failure.what());
    }
    // The library's own text stays after the sentence, for support.
    const char* sentence = explanation(failure, explainStore);
    return (sentence ? std::string(sentence) + "\n" : std::string()) +
           errorText(std::string_view(failure.what()));
}

} // namespace

std::string errorText(std::string_view plainText) {
    std::string text(plainText);
    eraseFirst(text, "Bad state: ");
    eraseFirst(text, "StateError: ");
    return text;
}

std::string errorText(const std::exception& failure, FailureExplanation explainStore) {
    std::string text = ownText(failure, explainStore);
    // A failure that explains another (what became of the data) shows the cause on the next line.
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&failure);
        nested && nested->nested_ptr()) {
        text += "\n" + errorText(nested->nested_ptr(), explainStore);
    }
    return text;
}

std::string errorText(const std::exception_ptr& failure, FailureExplanation explainStore) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& caught) {
        return errorText(caught, explainStore);
    } catch (...) {
        return "不明なエラーが発生しました。";
    }
}

} // namespace rolvane
