# truthtable: the truth-table test.
set(QUIZ_ID org.quizsuite.truthtable)
set(QUIZ_NAME "Truth Tables")
set(QUIZ_NAME_RU "Таблицы истинности")
set(QUIZ_SUMMARY "Fill in the truth tables of six logical formulas over three variables")
set(QUIZ_SUMMARY_RU "Заполните таблицы истинности шести логических формул от трёх переменных")
set(QUIZ_DESCRIPTION
    "A self-test in logic: a truth table over the variables A, B and C with eight rows and six formula columns. The pupil fills in all 48 cells with true or false, and the program gives the share of right cells as a percentage.")
set(QUIZ_DESCRIPTION_RU
    "Самопроверка по логике: таблица истинности от переменных A, B и C, восемь строк и шесть столбцов формул. Ученик заполняет все 48 клеток буквами И и Л, а программа сообщает долю верных клеток в процентах.")
set(QUIZ_CATEGORIES "Education;ComputerScience;")
set(QUIZ_KEYWORDS "logic;truth table;conjunction;disjunction;negation;computer science;")
set(QUIZ_KEYWORDS_RU "логика;таблица истинности;конъюнкция;дизъюнкция;отрицание;информатика;")
# How a pupil uses it, for the manual pages: one paragraph a line.
set(QUIZ_USAGE
    "The table has a row for each of the eight combinations of the values of A, B and C and a column for each of six formulas. Type И (true) or Л (false), Cyrillic capitals, into each of the 48 cells and press \"Проверка\": the share of right cells is shown as a percentage, and the cells can no longer be changed.")
set(QUIZ_USAGE_RU
    "В таблице по строке на каждое из восьми сочетаний значений A, B и C и по столбцу на каждую из шести формул. Впишите в каждую из 48 клеток русскую заглавную букву И (истина) или Л (ложь) и нажмите «Проверка»: программа покажет долю верных клеток в процентах, и клетки больше не меняются.")
