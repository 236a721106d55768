"""The program's own texts, as the user sees them."""

APP_TITLE = "Quorlen[1.2.0.0]"
MAIN_CLASS = "TForm1"

REFUSAL = "请切换到Photoshop窗口在使用！"
HOTKEY_TAKEN = "热键已被占用"
DUPLICATE_CAPTION = "错误"

SETTINGS_NAME = "配置文件.txt"

ADVERT_CAPTION = "订做自动化功能软件，模拟操作工具等，联系方式：微信扫码或淘宝店咨询"
USAGE_CAPTION = "使用方法：复制好照片后在新建的模板内按Ctrl+F"

# Text colours of the skin, as 0xRRGGBB: the caption is green while the window is
# inactive and bright green while it is active.
GREEN = 0x008000
BRIGHT_GREEN = 0x00FF00


def duplicate_message(shop_address):
    """The second start's message: three lines, each pair split by two CRs."""
    return "程序已在运行中\r\r不能运行多个\r\r问题反馈：" + shop_address


def status_text(shop_address):
    return "淘宝店：" + shop_address + "  纯天然化妆品，全场包邮！赠送神秘礼品~"


def not_an_integer(text):
    """The error report of a spacing text that is no integer."""
    return f"'{text}' is not a valid integer value."


def cannot_create(path, reason):
    """The error report of a settings file that cannot be written; reason is the
    system's text for the error, whose own final full stop the report replaces."""
    return f'Cannot create file "{path}". {_without_full_stop(reason)}.'


def cannot_open(path, reason):
    """The error report of a settings file that cannot be read."""
    return f'Cannot open file "{path}". {_without_full_stop(reason)}.'


def _without_full_stop(reason):
    return reason.removesuffix("。").removesuffix(".")
