# stranddrill: the complementary-strand drill.
set(QUIZ_ID org.quizsuite.stranddrill)
set(QUIZ_NAME "Complementary Strand Drill")
set(QUIZ_NAME_RU "Комплементарная цепь")
set(QUIZ_SUMMARY "Write the complementary strand to a random DNA strand and get a mark")
set(QUIZ_SUMMARY_RU "Запишите комплементарную цепь к случайной цепи ДНК и получите оценку")
set(QUIZ_DESCRIPTION
    "The program draws a random DNA strand of the length the pupil chooses, and the pupil writes its complementary strand below it. The answer is scored as a percentage of right letters and a mark from 0 to 5.")
set(QUIZ_DESCRIPTION_RU
    "Программа составляет случайную цепь ДНК выбранной длины, а ученик записывает под ней комплементарную цепь. Ответ оценивается долей верных букв в процентах и отметкой от 0 до 5.")
set(QUIZ_CATEGORIES "Education;Biology;")
set(QUIZ_KEYWORDS "DNA;complementary strand;drill;biology;")
set(QUIZ_KEYWORDS_RU "ДНК;комплементарная цепь;тренажёр;биология;")
