#include "app/localisation/default_translations.h"

#include <algorithm>

namespace strivix {
namespace {

struct BuiltInText {
    std::string_view key;
    std::string_view english;
    std::string_view spanish;
    std::string_view catalan;
    std::string_view french;
};

constexpr BuiltInText kTexts[] = {
    {"offline", "Not able to reach Ferrova's servers. Please check your internet connection.",
     "No se puede acceder a los servidores de Ferrova. Por favor, compruebe su conexión a Internet.",
     "No es pot accedir als servidors de Ferrova. Si us plau, comproveu la vostra connexió a Internet.",
     "Impossible d'accéder aux serveurs de Ferrova. Veuillez vérifier votre connexion Internet."},
    {"error", "Error", "Error", "Error", "Erreur"},
    {"ok", "Ok", "Ok", "Ok", "Ok"},
    {"apple.signin.error", "Unable to Authorize user.", "No se puede autorizar al usuario.",
     "No es pot autoritzar l'usuari.", "Impossible d'autoriser l'utilisateur."},
    {"google.signin.error", "Unable to login with Google", "No se puede iniciar sesión con Google",
     "No es pot iniciar la sessió amb Google", "Impossible de se connecter avec Google"},
    {"connection.error", "Connection Error", "Error de conexión", "Error de connexió", "Erreur de connexion"},
    {"user.login", "Sign in", "Iniciar sesión", "Inicia la sessió", "Connexion"},
    {"sign.in.editor", "Play on this device", "Jugar en este dispositivo", "Juga en aquest dispositiu",
     "Jouer sur cet appareil"},
    {"sign.in.google", "Sign in with Google", "Iniciar sesión con Google", "Inicia la sessió amb Google",
     "Se connecter avec Google"},
    {"sign.in.apple", "Sign in with Apple", "Iniciar sesión con Apple", "Inicia la sessió amb Apple",
     "Se connecter avec Apple"},
    {"cancel", "Cancel", "Cancelar", "Cancel·la", "Annuler"},
    {"update.available", "Update available", "Actualización disponible", "Actualització disponible",
     "Mise à jour disponible"},
    {"necessary.update.available", "Update the game to keep playing.", "Actualiza el juego para seguir jugando.",
     "Actualitza el joc per continuar jugant.", "Mets le jeu à jour pour continuer à jouer."},
    {"update.available.download", "A new version is ready. Download it now?",
     "Hay una nueva versión. ¿Quieres descargarla ahora?", "Hi ha una versió nova. La vols baixar ara?",
     "Une nouvelle version est prête. La télécharger maintenant\u00A0?"},
    {"error.synchronizing.data", "Your data couldn't be synced. Check your connection and try again.",
     "No se han podido sincronizar tus datos. Comprueba tu conexión y vuelve a intentarlo.",
     "No s'han pogut sincronitzar les teves dades. Comprova la connexió i torna-ho a provar.",
     "Impossible de synchroniser tes données. Vérifie ta connexion et réessaie."},
};

}  // namespace

std::string_view GetDefaultTranslation(std::string_view key, Language language) {
    const auto* text = std::ranges::find(kTexts, key, &BuiltInText::key);
    if (text == std::end(kTexts)) return {};
    switch (language) {
        case Language::Spanish: return text->spanish;
        case Language::Catalan: return text->catalan;
        case Language::French: return text->french;
        default: return text->english;
    }
}

}  // namespace strivix
