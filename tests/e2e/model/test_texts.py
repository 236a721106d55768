"""The texts the tests compare, put together as the program shows them."""
from model import texts


def test_texts_the_tests_compare():
    assert texts.duplicate_message("X") == "程序已在运行中\r\r不能运行多个\r\r问题反馈：X"
    assert texts.not_an_integer("") == "'' is not a valid integer value."
    assert texts.cannot_open("C:\\q\\配置文件.txt", "拒绝访问。") == 'Cannot open file "C:\\q\\配置文件.txt". 拒绝访问.'
    assert texts.cannot_create("p", "Access denied.") == 'Cannot create file "p". Access denied.'
