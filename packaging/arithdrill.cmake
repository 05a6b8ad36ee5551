# arithdrill: the timed arithmetic drill.
set(QUIZ_ID org.quizsuite.arithdrill)
set(QUIZ_NAME "Arithmetic Drill")
set(QUIZ_NAME_RU "Устный счёт")
set(QUIZ_SUMMARY "Timed examples on the multiplication table or all four operations")
set(QUIZ_SUMMARY_RU "Примеры на время: таблица умножения или все четыре действия")
set(QUIZ_DESCRIPTION
    "A drill of random arithmetic examples against a countdown clock: the multiplication table, or a mix of addition, subtraction, multiplication and division. At the end the program counts the examples answered and solved.")
set(QUIZ_DESCRIPTION_RU
    "Тренажёр случайных примеров на время: таблица умножения или сложение, вычитание, умножение и деление вперемешку. В конце программа сообщает, сколько примеров решено верно из скольких.")
set(QUIZ_CATEGORIES "Education;Math;")
set(QUIZ_KEYWORDS "arithmetic;multiplication table;mental arithmetic;examples;mathematics;")
set(QUIZ_KEYWORDS_RU "арифметика;таблица умножения;устный счёт;примеры;математика;")
