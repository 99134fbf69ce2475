/*
 * Holds fixed texts that the update step passes to SetMessageText while it works and to
 * GetLangString for its message boxes. Each constant is an array of views on string literals,
 * which live as long as the program, so no text can dangle. A fourth entry would not compile, but
 * a forgotten one compiles and leaves the last slot an empty view.
 */
#pragma once

#include <array>
#include <string_view>

/// The launcher's texts, each in the order of LangsEnum: Chinese, English, Arabic.
namespace Tavlo::LangsStringDefs {

using Texts = std::array<std::string_view, 3>;

inline constexpr Texts APP_EXTRACTING_RES = {
    "正在释放资源...",
    "Extracting...",
    "تحرير الموارد...",
};
inline constexpr Texts APP_UPDATING = {
    "正在更新...",
    "Updating...",
    "جارٍ التحديث...",
};
inline constexpr Texts APP_UPDATE_TITLE = {
    "更新",
    "Update",
    "تجديد",
};
// Seven failures share this English text, while the Chinese and Arabic ones tell the causes apart.
inline constexpr Texts APP_NO_UPDATE_ADDR = {
    "找不到更新地址！！",
    "Update Failed!",
    "تعذر العثور على عنوان التحديث!",
};
inline constexpr Texts APP_NO_VERSION_INFO = {
    "获取版本信息失败！！",
    "Update Failed!",
    "فشل الحصول على معلومات الإصدار!",
};
// Shown for a forced upgrade beside APP_QUIT: either answer ends the launcher. APP_NEW_VERSION
// goes with APP_IGNORE, which lets the update go on.
inline constexpr Texts APP_VERSION_TOO_LOW = {
    "当前版本过低，是否开始下载最新版本？",
    " The current version is outdated. Would you like to download the latest version now?",
    "الإصدار الحالي قديم. هل تود تحميل الإصدار الأحدث الآن؟",
};
inline constexpr Texts APP_DOWNLOAD = {
    "下载",
    "Download",
    "تحميل",
};
inline constexpr Texts APP_QUIT = {
    "退出",
    "Leave",
    "يترك",
};
inline constexpr Texts APP_NEW_VERSION = {
    "发现新的版本，是否开始下载？",
    "A new version is available. Do you want to start downloading?",
    "الإصدار الحالي منخفض جدًا. هل تريد البدء في تنزيل الإصدار الأحدث؟",
};
inline constexpr Texts APP_IGNORE = {
    "忽略",
    "Ignore",
    "تجاهل",
};
inline constexpr Texts APP_DOWNLOAD_FILELIST_FAILED = {
    "下载资源列表失败",
    "Update Failed!",
    "فشل تنزيل قائمة الموارد!",
};
inline constexpr Texts APP_NO_PATCH_ADDR = {
    "资源更新地址错误！",
    "Update Failed!",
    "عنوان تحديث المورد خاطئ!",
};
// Each language carries the one placeholder {0}, so a new translation has to keep it.
inline constexpr Texts APP_PATCH_CONTENT = {
    "发现新的资源包，是否下载更新资源包？({0})",
    "Update Required {0}",
    "تم العثور على حزمة موارد جديدة، هل تريد تنزيل حزمة الموارد وتحديثها؟ ({0})",
};
inline constexpr Texts APP_DOWNLOADING_PATCH = {
    "正在下载更新包...",
    "Updating...",
    "Updating...",
};
// Also shown for any standard exception that is not an UpdateFailure, such as a failed save.
inline constexpr Texts APP_DOWNLOAD_PATCH_FAILED = {
    "下载更新包失败！！",
    "Update Failed!",
    "فشل تنزيل حزمة التحديث!",
};
inline constexpr Texts APP_EXTRACTING_PATCH = {
    "正在安装更新包...",
    "Extracting...",
    "جارٍ تثبيت حزمة التحديث...",
};
inline constexpr Texts APP_DOWNLOAD_PATCH_LIST_FAILED = {
    "下载更新列表失败！！",
    "Update Failed!",
    "فشل تنزيل قائمة حزم التحديث!",
};
inline constexpr Texts APP_CANNOT_UPDATE_TO_LATEST_VERSION = {
    "无法更新到最新版本！！",
    "Update Failed!",
    "غير قادر على التحديث إلى الإصدار الأحدث",
};
inline constexpr Texts APP_LAUNCHING = {
    "正在启动...",
    "Launching...",
    "تحول على...",
};

}  // namespace Tavlo::LangsStringDefs
